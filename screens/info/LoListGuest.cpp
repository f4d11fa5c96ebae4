// The guest list window.
//
//   1. The window: frame, tabs, filters, events
//   2. The rows: fetched around the first visible row, rebuilt on a one-row scroll or a change
#include "screens/info/LoListGuest.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/huds/HudGame.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/ControlNames.h"

namespace {
// The list area is 96 high, so it shows 8 guest rows of 12 or 4 summary rows of 24. The header's
// 12 and 8 row views are those counts plus four, which covers the two rows kept above the first
// visible one and some below it.
constexpr float kBaseWidth = 240.0f;
constexpr float kBaseHeight = 162.0f;
constexpr float kGuestRowHeight = 12.0f;
constexpr float kGroupRowHeight = 24.0f;
constexpr float kListHeight = 96.0f;
constexpr float kEndMargin = 16.0f;
constexpr int kFilterThinking = 5;
constexpr int kSearchActions = 0;
constexpr int kSearchThoughts = 1;

// The tabs' pictures: a guest, a thought bubble.
constexpr uint32_t kTabSprites[kGuestListTabCount] = {5096, 5603};

GUIText* RowText(GUIView* row, const char* name)
{
    return GUIText::Cast(FindChildNamed(row, name));
}
} // namespace

// ==== 1. The window ===========================================================================================

LoListGuest::LoListGuest(int kind, int value, bool placed)
{
    // BuildPage takes the list's width from m_fWidth on entry, so it has to be set before the page
    // is built.
    m_fWidth = kBaseWidth;
    m_fHeight = 120.0f;
    if (g_pGameManager != nullptr) {
        // Opening comes first, then the search type, then the filter. Only kind 5 searches by
        // thoughts; the other kinds search by actions. Each record pointer replaces the one
        // before, and the page is built from the last.
        m_pRecord = g_pGameManager->OpenGuestList();
        g_pGameManager->BuildGuestList(kind == kFilterThinking ? kSearchThoughts : kSearchActions);
        m_pRecord = g_pGameManager->BuildGuestListGroup(kind, value);
    }
    // The frame goes first because the page's title, button, list and count all attach to window
    // parts that MakeFrame sets up.
    BuildFrame(placed);
    BuildPage();
    ShowTabs(m_iTab);
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreenX(m_Parts);
    PlaceInfoWindow();
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreenY(m_Parts);
}

// Reuses an open guest list through SetTab, whose first two arguments are the filter kind and the
// ride, not a tab index. A new window is created only if MakeRoomForInfoWindow succeeds; otherwise
// nothing opens.
void LoListGuest::ShowForRide(int kind, int ride)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (layouts == nullptr)
        return;
    if (HudLayout* open = layouts->FindType(kLayoutListGuest)) {
        open->SetTab(kind, ride, 0);
        open->Highlight();
    } else if (MakeRoomForInfoWindow(*layouts)) {
        layouts->CreateWithTwoArgs(kLayoutListGuest, kind, ride, false);
    }
}

LoListGuest::~LoListGuest()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->CloseGuestList();
    DestroyObjects();
}

void LoListGuest::BuildFrame(bool placed)
{
    m_fRowHeight = 20.0f;
    if (!MakeFrame(placed ? kPlaceAtTouch : kPlaceAboveBar, kBaseWidth, kBaseHeight))
        return;
    for (int tab = 0; tab < kGuestListTabCount; ++tab)
        AddTab(tab, kTabSprites[tab], kNamesGuestListTab[tab], tab);
}

// Removes what BuildPage made and leaves the frame and tabs standing. The rows go before the list
// because the list's content view is their parent. m_pLastRow only points at one of the rows, so
// it is just cleared.
void LoListGuest::ClearPage()
{
    for (GUIView*& row : m_apRows)
        DestroyScreenObject(row);
    DestroyScreenObject(m_pTypeButton);
    DestroyScreenObject(m_pCount);
    DestroyScreenObject(m_pList);
    m_pLastRow = nullptr;
}

// Builds everything below the tabs for m_iTab, after ClearPage has emptied the page or on first
// construction. An unknown tab is logged and leaves the page empty, with the list, button and
// count null, which is why the other methods test those pointers.
void LoListGuest::BuildPage()
{
    m_iSelected = -1;
    m_iRowsShown = 0;
    m_iLastTotal = 0;   // a new page follows its own list's length
    m_bRowHeld = false;
    m_bScrollToEnd = false;
    m_bTypeHeld = false;
    if (m_iTab != kGuestListTabGuests && m_iTab != kGuestListTabSummary) {
        DebugLog("LoListGuest Error : Unknown tab");
        return;
    }
    const bool guests = m_iTab == kGuestListTabGuests;
    // The tab is set in the core before the title is made, as the title reads filterTitle from the
    // record this call returns.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->SetGuestListTab(m_iTab);
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->Reset();
    // Row height, first row and capacity must be settled before BuildList, because it calls
    // FillRows, which uses all three.
    m_fRowHeight = guests ? kGuestRowHeight : kGroupRowHeight;
    m_iFirstVisible = m_iLastFirst = 0;
    // The width on entry sizes the list and the count text, and is saved before m_fWidth returns
    // to 240. The rows are sized from the reset value. In the constructor both are 240.
    const float listWidth = m_fWidth;
    m_fWidth = kBaseWidth;
    m_iCapacity = guests ? kGuestListGuestRows : kGuestListGroupRows;
    // The title: the filter, or all guests.
    char title[kHudTextBufferSize * 2];
    // The prefix carries its own trailing space, so a prefix "A " and a filter title "B" give " A
    // B". With no filter title the prefix is not shown at all.
    if (!guests)
        std::snprintf(title, sizeof title, "%s", HudText("HUD_GUEST_ALL_GUESTS_SUMMARIZED"));
    else if (m_pRecord != nullptr && m_pRecord->filterTitle[0] != '\0')
        std::snprintf(title, sizeof title, " %s%s", m_szPrefix, m_pRecord->filterTitle);
    else
        std::snprintf(title, sizeof title, "%s", HudText("HUD_GUEST_ALL_GUESTS"));
    if (g_pHudTemplates != nullptr && m_Parts.Get(kWindowTitleText) != nullptr)
        g_pHudTemplates->FitTitleText(title, m_Parts.Get(kWindowTitleText), kBaseWidth);
    BuildTypeButton();
    BuildList(listWidth, guests ? ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f} : ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f});
    if (guests) {
        m_pCount = SpawnScreenText(m_iLayer, m_Parts.Get(kWindowContent), kAnchorLeft, kAnchorBottom, 4.0f, 7.5f,
                                   0.65f, kListTextDim, kTextLeft, kTextVertCenter);   // light on our dark body
        if (m_pCount != nullptr) {
            m_pCount->SetMaxWidth(listWidth - 8.0f, true);
            m_pCount->SetAutoScale(true, 0.1f);
        }
    }
    // Runs once the button and the count exist, since it skips whichever of them is null.
    ValueUpdate();
    SetContentWidth(kBaseWidth);
    SetContentHeight(guests ? 113.0f : 100.0f);
}

void LoListGuest::BuildTypeButton()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(80.0f, 20.0f);
    m_pTypeButton = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), m_Parts.Get(kWindowContent),
                                          kAnchorRight, kAnchorTop, "", kNameGuestListInfoType, false, -42.0f, 10.0f);
    if (m_pTypeButton != nullptr)
        m_pTypeButton->SetCheckParentCollision(false);
}

// Creates the list view and then its rows. If the view can't be made, no rows or scrolls are added
// and m_pList stays null.
void LoListGuest::BuildList(float width, const ScreenRgba& content)
{
    m_pList = SpawnInfoList(m_iLayer, m_Parts.Get(kWindowContent), -50.0f, width - 4.0f, kListHeight, content);
    if (m_pList == nullptr)
        return;
    if (m_iTab == kGuestListTabSummary)
        m_pList->SetID("GuestAllMultiView");
    if (GUIContentView* view = m_pList->GetContentView())
        if (m_iTab == kGuestListTabSummary)
            view->SetID("GuestAllContentView");
    // FillRows needs m_pList, both to set the content height and to parent the rows, so it can't
    // run earlier. The scrolls are added after it, when the content already has its full height.
    FillRows();
    AddInfoListScrolls(m_pList, m_iTab == kGuestListTabGuests ? 12.0f : 16.0f, m_fRowHeight);
}

// Rebuilds the page even when the tab is unchanged; SetTab and FilterListByThought rely on this to
// show a new filter on the guests page. m_iTab is set first because ShowTabs and BuildPage work
// from it.
void LoListGuest::ChangeTab(int tab)
{
    m_iTab = tab;
    ShowTabs(m_iTab);
    ClearPage();
    BuildPage();
}

// Takes a filter kind and its value rather than a tab, and ends on the guests page whatever was
// showing. The third argument is ignored. The prefix is cleared so that one left by a thought or a
// summary group doesn't appear before the new title.
void LoListGuest::SetTab(int kind, int value, int)
{
    m_szPrefix[0] = '\0';
    if (g_pGameManager != nullptr) {
        g_pGameManager->BuildGuestList(kind == kFilterThinking ? kSearchThoughts : kSearchActions);
        m_pRecord = g_pGameManager->BuildGuestListGroup(kind, value);
    }
    ChangeTab(kGuestListTabGuests);
}

// The prefix is written before ChangeTab, which builds the title from it. The core's list is built
// for thoughts before the thought is selected, the same order as for a filter.
void LoListGuest::FilterListByThought(int thought)
{
    std::snprintf(m_szPrefix, sizeof m_szPrefix, "%s ", HudText("HUD_GUEST_THINKING"));
    if (g_pGameManager != nullptr) {
        g_pGameManager->BuildGuestList(kSearchThoughts);
        m_pRecord = g_pGameManager->SelectGuestThought(thought);
    }
    ChangeTab(kGuestListTabGuests);
}

// Writes the button's label from the record's search type on both pages, and the number of guests
// on the guests page only. A missing record counts as an actions search with 0 guests.
void LoListGuest::ValueUpdate()
{
    const int searchType = m_pRecord != nullptr ? m_pRecord->summaryKind : kSearchActions;
    if (g_pHudTemplates != nullptr && m_pTypeButton != nullptr)
        g_pHudTemplates->SetBarButtonText(m_pTypeButton,
                                          HudText(searchType == kSearchThoughts ? "HUD_GUEST_THOUGHTS"
                                                                                   : "HUD_GUEST_ACTIONS"));
    if (m_iTab != kGuestListTabGuests || m_pCount == nullptr)
        return;
    const int total = m_pRecord != nullptr ? m_pRecord->count : 0;
    char digits[16];
    char separated[32];
    std::snprintf(digits, sizeof digits, "%d", total);
    InsertThousandsSeparators(digits, separated, sizeof separated);
    char text[kHudTextBufferSize + 32];
    // Only exactly 1 takes the singular word; 0 takes the plural.
    std::snprintf(text, sizeof text, "%s %s", separated, HudText(total == 1 ? "HUD_GUEST_GUEST" : "HUD_GUEST_GUESTS"));
    m_pCount->SetText(text);
}

void LoListGuest::DestroyObjects()
{
    ClearPage();
    DestroyFrame();
}

// True while a row is held or the list is moving or held. Update and Refresh then leave the rows
// alone, because a refill destroys the rows' children and may give a slot to another guest under
// the finger.
bool LoListGuest::IsBlocked() const
{
    if (m_bRowHeld)
        return true;
    const GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    return content != nullptr && (content->IsMoving() || content->IsHeld());
}

// Runs the base update first and stops if that closed the window. After that it takes over core
// changes when nothing blocks, then refills the rows if scrolling has reached another first row.
bool LoListGuest::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    GUIObject* root = GetRootObject();
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    // Keeps the list's content on the same layer as the window's root, which can change, for
    // instance when the window is brought to the top.
    if (root != nullptr && content != nullptr && g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(content, HudGetLayer(root));
    if (!IsActive())
        return closed;
    // With a pointer the button is toggled off again on each active update, until OnTouchEnded
    // clears m_bTypeHeld.
    if (HudPointerInterface() && m_bTypeHeld && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffButtonBar(m_pTypeButton);
    if (!IsBlocked() && g_pGameManager != nullptr) {
        m_pRecord = g_pGameManager->GetGuestList();
        // Both pages react to updated entries. Beyond that the guests page watches viewRefresh and
        // the summary groupsRebuilt. While the list is blocked these are not looked at here, so a
        // change waits for a later update.
        const bool changed = m_pRecord != nullptr &&
                             (m_iTab == kGuestListTabGuests ? m_pRecord->entriesUpdated != 0 || m_pRecord->viewRefresh != 0
                                                            : m_pRecord->entriesUpdated != 0 || m_pRecord->groupsRebuilt != 0);
        if (changed) {
            Refresh();
            m_pRecord = g_pGameManager->ResetGuestList();
        }
    }
    if (content != nullptr) {
        // The scrolled distance from the list's top, in rows.
        Vector2 position;
        Vector2 min;
        Vector2 max;
        content->GetPosition(position);
        content->GetLimits(min, max);
        // The scale is divided out to get the same units as the row height. With a scale of 2, a
        // distance of 60 is 30 units: first row 2 on the guests page (30 / 12) and 1 on the
        // summary (30 / 24). Pulling the list above its top gives a negative value, which becomes
        // row 0.
        const float scrolled = (position.y - min.y) / HudGUIScale();
        const int first = std::max(0, static_cast<int>(scrolled / m_fRowHeight));
        m_iFirstVisible = first;
        // Movement within one row costs nothing; the rows are refilled only when the first row
        // differs from the last one used. This isn't held back by IsBlocked, as new rows are
        // needed while the list is still moving.
        if (first != m_iLastFirst) {
            m_iLastFirst = first;
            if (m_iTab == kGuestListTabSummary)
                m_iSelected = -1;   // scrolling drops the selection
            FillRows();
            // FillRows paints the rows unselected, so the selected guest has to be found and
            // painted again.
            if (m_iTab == kGuestListTabGuests)
                Reselect();
        }
    }
    return closed;
}

void LoListGuest::Refresh()
{
    if (!IsActive() || IsBlocked())
        return;
    const GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    // Asked before FillRows, which sets a new content height and so would change the answer.
    // FillRows uses the flag and clears it.
    if (content != nullptr && !content->CanScrollDown(true, kEndMargin))
        m_bScrollToEnd = true;   // a list followed at its end stays at its end
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetGuestList();
    if (m_iTab == kGuestListTabSummary)
        ValueUpdate();
    FillRows();
    Reselect();
    // The count is written after FillRows, which fetches the record again, so the number agrees
    // with the rows. The summary has only the button's label to write.
    if (m_iTab == kGuestListTabGuests)
        ValueUpdate();
}

GUIObject* LoListGuest::GetFocusObject()
{
    return m_pList != nullptr ? m_pList->GetContentView() : nullptr;
}

bool LoListGuest::OwnsObject(GUIObject* object)
{
    if (object == nullptr)
        return false;
    if (OwnsFrameObject(object))
        return true;
    return object == m_pTypeButton || object == m_pCount || object == m_pList;
}

// A touch ending anywhere lets go of the button, not just one ending on it.
void LoListGuest::OnTouchEnded(int, const Vector2&)
{
    m_bTypeHeld = false;
}

void LoListGuest::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}

// The name ties a selector to this window and page: OpenTypeChoice opens it under this name and
// OnGUIEvent looks for its choices by the same name, so both must use this method. Owner data 0x1A
// on the guests page gives "GuestListGuestsSearchType1A". The longest name has 41 characters and
// fits the callers' 64.
const char* LoListGuest::ChoiceName(char* buffer, size_t capacity) const
{
    std::snprintf(buffer, capacity,
                  m_iTab == kGuestListTabGuests ? "GuestListGuestsSearchType%" PRIX64 : "GuestListAllSearchType%" PRIX64,
                  GetOwnerData());
    return buffer;
}

void LoListGuest::OpenTypeChoice(int hold)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (layouts == nullptr || m_pTypeButton == nullptr)
        return;
    HudSelectorList list;
    // The order of the entries is the search type itself: 0 is actions and 1 is thoughts. The
    // chosen index goes straight to BuildGuestList, and summaryKind straight into selected, so
    // reordering the entries would break both.
    list.count = 2;
    std::snprintf(list.entries[0].text, sizeof list.entries[0].text, "%s", HudText("HUD_GUEST_ACTIONS"));
    std::snprintf(list.entries[1].text, sizeof list.entries[1].text, "%s", HudText("HUD_GUEST_THOUGHTS"));
    list.selected = static_cast<uint8_t>(m_pRecord != nullptr ? m_pRecord->summaryKind : 0);
    char name[64];
    layouts->OpenTextSelector(m_pTypeButton, ChoiceName(name, sizeof name), &list, hold);
}

// Returns the slot of a row view, not its place in the whole list, or -1. Only the slots filled
// last time are searched.
int LoListGuest::RowOf(GUIObject* object) const
{
    for (int slot = 0; slot < m_iRowsShown; ++slot)
        if (m_apRows[slot] != nullptr && m_apRows[slot] == object)
            return slot;
    return -1;
}

void LoListGuest::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    const int row = RowOf(object);
    char name[64];
    // A touch over a row counts as holding it, which blocks refreshes until the touch leaves or is
    // released.
    if (row >= 0 && (eventType == kGUIEventTouchEnter || eventType == kGUIEventTouchLeave)) {
        m_bRowHeld = eventType == kGUIEventTouchEnter;
    } else if (object == m_pTypeButton && eventType == kGUIEventPressed) {
        // With a pointer the choice opens on the press and closes on the release, so it is made in
        // one drag. Otherwise the press only makes its sound and the release opens the choice.
        g_pHudManager->PlayButtonPressSound();
        if (HudPointerInterface()) {
            m_bTypeHeld = true;
            OpenTypeChoice(1);
        }
    } else if (object == m_pTypeButton && eventType == kGUIEventReleased) {
        g_pHudManager->PlayButtonReleaseSound();
        if (HudPointerInterface()) {
            if (layouts != nullptr)
                layouts->CloseTextSelector();
        } else {
            OpenTypeChoice(0);
        }
    } else if (row >= 0 && eventType == kGUIEventPressed) {
        g_pHudManager->PlayListSelectSound();
        SelectRow(row);
        m_bRowHeld = true;
        BringToTop();
    } else if (row >= 0 && eventType == kGUIEventReleased) {
        m_bRowHeld = false;
        RowReleased(row);
        // Returns at once because RowReleased may have changed the page and destroyed the row that
        // object points to, so it must not reach FrameEvent below.
        return;
    } else if (eventType == kGUIEventReleased) {
        // An index of 0 or more is a choice. -2 chooses nothing but still turns the type button
        // back on, and other negative values are left alone.
        const int index = HudLayoutManager::GetTextSelectorIndex(object, ChoiceName(name, sizeof name));
        if (index >= 0) {
            if (g_pGameManager != nullptr)
                m_pRecord = g_pGameManager->BuildGuestList(index);
            // The list is rebuilt for another search type, so the old selection no longer stands
            // for the same row.
            m_iSelected = -1;
            ValueUpdate();
            FillRows();
        }
        if (index >= 0 || index == -2)
            g_pHudManager->ToggleOnButtonBar(m_pTypeButton);
    }
    const InfoFrameEvent asked = FrameEvent(object, eventType, m_iTab);
    if (asked.action == InfoFrameAction::Close) {
        CloseByButton();
    } else if (asked.action == InfoFrameAction::Tab) {
        // The guests' tab always returns to the whole list.
        g_pHudManager->PlayButtonReleaseSound();
        // Kind 0 is no filter. The prefix is cleared with it, before ChangeTab makes the title.
        if (asked.tab == kGuestListTabGuests && g_pGameManager != nullptr) {
            m_pRecord = g_pGameManager->BuildGuestListGroup(0, 0);
            m_szPrefix[0] = '\0';
        }
        ChangeTab(asked.tab);
    }
}

// On the summary a released row opens its group as a filtered guests page; on the guests page it
// opens that guest's window. The row keys therefore mean different things: a position in the group
// order or a guest's entity.
void LoListGuest::RowReleased(int slot)
{
    g_pHudManager->PlayButtonUpSound();
    SelectRow(slot);
    if (g_pGameManager == nullptr)
        return;
    if (m_iTab == kGuestListTabSummary) {
        const int searchType = m_pRecord != nullptr ? m_pRecord->summaryKind : kSearchActions;
        std::snprintf(m_szPrefix, sizeof m_szPrefix, "%s ",
                      HudText(searchType == kSearchThoughts ? "HUD_GUEST_THINKING" : "HUD_GUEST_GUESTS_C"));
        // The key is used before ChangeTab, which refills m_aiRowKeys with guests. The prefix
        // above is also set in time for the new title.
        m_pRecord = g_pGameManager->SelectGuestRow(m_aiRowKeys[slot]);
        ChangeTab(kGuestListTabGuests);
        if (GUIButton* button = dynamic_cast<GUIButton*>(m_apTabs[kGuestListTabGuests]))
            button->SetEnabled(true);
        return;
    }
    ShowThingWindow(kThingPerson, m_aiRowKeys[slot]);
}

// ==== 2. The rows ==============================================================================================

int LoListGuest::CountRowViews() const
{
    int count = 0;
    for (GUIView* row : m_apRows)
        count += row != nullptr ? 1 : 0;
    return count;
}

// Gives the view for a slot, creating it only if the slot is empty, and moves it to a position in
// the whole list. Slots are reused while scrolling: slot 0 may hold position 0 now and position 98
// later. Null comes back if there is no content view or the view can't be made.
GUIView* LoListGuest::RowView(int slot, int position, const char* format)
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr)
        return nullptr;
    const float w = m_fWidth - 4.0f;
    const float h = m_fRowHeight;
    // A reference, so a view created here is stored in the slot itself.
    GUIView*& row = m_apRows[slot];
    if (row == nullptr)
        row = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, 0.0f, w, h, kListRowEven, true);
    if (row == nullptr)
        return nullptr;
    row->SetSize(w, h);
    // The offset is half a row plus the rows above. With a height of 12, position 0 lies at -6 and
    // position 3 at -6 - 36 = -42.
    row->SetPositionXY(0.0f, -h / 2.0f - static_cast<float>(position) * h);
    // Painted as unselected; SelectRow or Reselect has to follow if the row is the selected one.
    PaintListRow(row, position, false);
    m_aiRowPositions[slot] = position;
    char name[32];
    std::snprintf(name, sizeof name, format, slot);
    row->SetID(name);
    row->SetCanCollide(true);
    // Rows are filled from the top down, so after a fill this is the lowest one, which is the
    // target when following the end.
    m_pLastRow = row;
    return row;
}

// The rows around the first visible row, fetched from the core. A row view
// past the rows shown is destroyed, so a list that shrinks leaves none empty.
void LoListGuest::FillRows()
{
    ++m_iFills;
    m_pLastRow = nullptr;
    // Only the texts and pictures inside the rows are thrown away and made anew. The row views
    // stay and are reused.
    for (GUIView* row : m_apRows)
        if (row != nullptr)
            row->DestroyChildren();
    const bool guests = m_iTab == kGuestListTabGuests;
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetGuestList();
    int n = 0;
    if (m_pRecord != nullptr)
        n = guests ? std::max(0, m_pRecord->count) : std::clamp(m_pRecord->groupCount, 0, kGuestGroupCapacity);
    bool shrunk = false;
    if (guests) {
        if (n == m_iLastTotal)
            m_bScrollToEnd = false;   // only a change of the count moves a list followed at its end
        m_iLastTotal = m_iTotalShown = n;
    } else {
        // The summary scrolls to its end only when it has lost groups; with the same number or
        // more the request is dropped.
        if (n >= m_iLastTotal)
            m_bScrollToEnd = false;
        shrunk = n < m_iLastTotal;
        m_iLastTotal = n;
    }
    // The height covers the whole list, not just the rows with views, so scrolling has its true
    // range: 500 guests give 500 * 12 = 6000.
    if (m_pList != nullptr)
        m_pList->SetContentSize(m_pList->GetWidth(), static_cast<float>(n) * m_fRowHeight);
    const int count = std::min(m_iCapacity, n);
    // Starts two rows above the first visible one, and is pulled back near the end. Of 500 guests
    // with first row 100, rows 98 to 109 are made. With first row 495, 493 + 12 passes 500, so it
    // starts at 488. count is never above n, so start can't go below 0.
    int start = m_iFirstVisible < 2 ? 0 : m_iFirstVisible - 2;
    if (start + count > n) {
        start = n - count;
        if (!guests && shrunk)
            m_bScrollToEnd = true;
    }
    m_iRowsShown = count;
    int made = count;
    if (guests && g_pGameManager != nullptr && count > 0) {
        m_pRecord = g_pGameManager->MarkGuestRows(start, count);
        // The core may return fewer entries than asked for, and the number is also limited to
        // kListVisibleEntries. A null record gives 0, so the loop doesn't touch it. m_iRowsShown
        // follows this number, and the slots after it are emptied below.
        made = std::min(count, std::clamp(m_pRecord != nullptr ? m_pRecord->visibleCount : 0, 0, kListVisibleEntries));
        for (int i = 0; i < made; ++i)
            FillGuestRow(i, start + i, m_pRecord->entries[i]);
        m_iRowsShown = made;
    } else if (!guests) {
        for (int i = 0; i < count; ++i)
            FillGroupRow(i, start + i);
    }
    for (int slot = m_iRowsShown; slot < kGuestListRowSlots; ++slot)
        DestroyScreenObject(m_apRows[slot]);
    // The reset waits until the rows have been filled from the record's entries and groups.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->ResetGuestList();
    if (m_bScrollToEnd) {
        // Cleared even if there is nothing to scroll to, so that a request serves one fill only.
        m_bScrollToEnd = false;
        GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
        if (content != nullptr && n > 0 && m_pLastRow != nullptr)
            content->ScrollToChild(m_pLastRow, true);
    }
}

void LoListGuest::FillGuestRow(int slot, int position, const GuestListEntry& entry)
{
    GUIView* row = RowView(slot, position, "GuestListView%d");
    if (row == nullptr)
        return;
    const float h = m_fRowHeight;
    // The first 30% of the row is for the name and face, and the value starts after it: 236 * 0.3
    // = 70.8. With a height of 12 the face is placed at 64.8 and the tracking mark about 9.2 to
    // its left, at 55.6.
    const float c = (m_fWidth - 4.0f) * 0.3f;
    GUIText* name = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, 2.0f, -1.0f, 0.6f, kListTextLight,
                                    kTextLeft, kTextVertCenter);
    if (name != nullptr) {
        name->SetID("ListDesc");
        name->SetSize(c, h);
        // The entry is const, so FitTextToWidth is given a writable copy. The copy has the size of
        // entry.name, so the name isn't cut short here.
        char text[sizeof entry.name];
        std::snprintf(text, sizeof text, "%s", entry.name);
        name->SetText(text);
        FitTextToWidth(text, sizeof text, name, c - 4.0f - h / 1.3f, 0.6f, 0.6f);
    }
    if (entry.tracked != 0)
        if (GUIView* mark = SpawnScreenView(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, c - h / 2.0f - h / 1.3f, 0.0f,
                                            h, h, ScreenRgba{0.85f, 0.8f, 0.75f, 1.0f}, false, kTrackedMarkRegion))
            mark->SetID("ListTracking");
    if (GUIView* face = SpawnScreenView(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, c - h / 2.0f, 0.0f, h, h,
                                        ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false, MoodFaceRegion(entry.face)))
        face->SetID("ListFace");
    GUIText* value = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, c, -1.0f, 0.6f, kListTextDim,
                                     kTextLeft, kTextVertCenter);
    if (value != nullptr) {
        value->SetID("ListVal");
        value->SetText(entry.text);
    }
    // The guest's entity is kept, not the slot, so Reselect can find the guest after the rows
    // shift.
    m_aiRowKeys[slot] = entry.entity;
}

void LoListGuest::FillGroupRow(int slot, int position)
{
    GUIView* row = RowView(slot, position, "GuestListAllView%d");
    if (row == nullptr || m_pRecord == nullptr)
        return;
    // Rows follow groupOrder, which maps a position to a group. An entry at or above the capacity
    // falls back to group 0 rather than indexing past the array.
    const int k = m_pRecord->groupOrder[position] < kGuestGroupCapacity ? m_pRecord->groupOrder[position] : 0;
    const GuestGroup& group = m_pRecord->groups[k];
    const float h = m_fRowHeight;
    const float w = m_fWidth;
    // The count's column is 15% of the row, 236 * 0.15 = 35.4, which leaves 200.6 for the group's
    // text.
    const float d = (w - 4.0f) * 0.15f;
    GUIText* text = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorTop, 2.0f, -2.0f, 0.6f, kListTextLight,
                                    kTextLeft, kTextTop);
    if (text != nullptr) {
        text->SetID("ListDesc");
        text->SetSize(w - 4.0f - d, h);
        text->SetMaxWidth(w - 4.0f - d - 2.0f, true);
        text->SetAutoScale(true, 0.55f);
        text->SetText(group.text);
    }
    // The cast gives null if no object was made or it has another type; the row then simply has no
    // faces.
    if (auto* faces = dynamic_cast<GUIFaceListView*>(SpawnScreenObject(kGUITypeFaceListView, m_iLayer))) {
        faces->SetParent(row);
        faces->SetID("ListFaces");
        faces->SetHorzAnchor(kAnchorLeft);
        faces->SetVertAnchor(kAnchorBottom);
        faces->SetSize(h / 2.0f - 2.0f, h / 2.0f - 2.0f);
        faces->SetPositionXY(h / 4.0f, h / 4.0f + 3.0f);
        faces->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        faces->SetCanCollide(false);
        // Limited both by the faces the group can hold and by the 39 a row shows, so the loop
        // stays inside group.faces. A negative count becomes 0.
        const int f = std::clamp(std::min(group.faceCount, kGuestGroupFaces), 0, kGuestListFaces);
        faces->SetFaceCount(f);
        for (int j = 0; j < f; ++j)
            faces->SetFace(j, MoodFaceRegion(group.faces[j]));
    }
    GUIText* value = SpawnScreenText(m_iLayer, row, kAnchorRight, kAnchorTop, -2.0f, -2.0f, 0.6f, kListTextDim,
                                     kTextRight, kTextTop);
    if (value != nullptr) {
        value->SetID("ListVal");
        value->SetSize(d, h);
        value->SetMaxWidth(d - 2.0f, true);
        value->SetAutoScale(true, 0.55f);
        char count[24];
        std::snprintf(count, sizeof count, "(%d)", group.guestCount);
        value->SetText(count);
    }
    // The key is the position in the order, not the group's index k, and SelectGuestRow is given
    // that position.
    m_aiRowKeys[slot] = position;
}

// Repaints all the rows shown, so the previous selection is cleared in the same pass. A slot of -1
// selects none and sets the key to -1.
void LoListGuest::SelectRow(int slot)
{
    for (int i = 0; i < m_iRowsShown; ++i) {
        GUIView* row = m_apRows[i];
        if (row == nullptr)
            continue;
        const bool selected = i == slot;
        // Painted by its position in the list rather than its slot, so a row keeps its look when
        // another slot takes it over.
        PaintListRow(row, m_aiRowPositions[i], selected);
        PaintListText(RowText(row, "ListDesc"), kListTextLight, selected);
        PaintListText(RowText(row, "ListVal"), kListTextDim, selected);
    }
    m_iSelected = slot;
    m_iSelectedKey = slot >= 0 ? m_aiRowKeys[slot] : -1;
}

// The selection follows its guest (or group position) while it is shown;
// once it is not, it is gone.
void LoListGuest::Reselect()
{
    if (m_iSelected == -1)
        return;
    // Compares keys, as slots shift: after scrolling down one row, a guest in slot 4 is found in
    // slot 3.
    for (int slot = 0; slot < m_iRowsShown; ++slot)
        if (m_apRows[slot] != nullptr && m_aiRowKeys[slot] == m_iSelectedKey) {
            SelectRow(slot);
            return;
        }
    // With the slot at -1 the next call returns at once, so scrolling back doesn't bring the
    // selection back.
    m_iSelected = -1;
}
