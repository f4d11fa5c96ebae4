// The list mechanics the staff list and the ride list share.
#include "screens/info/LoListWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"

namespace {
// Shows a long list through a small set of reused row views. UpdateList turns the scroll offset
// into the first visible row, and when that changes RebuildRows asks the concrete window for the
// count and a range of entries, then sets each built row at its true place in the full-height
// content. The selection is kept as a subject, not a slot, so ApplySelection has to follow every
// rebuild to find its row again and repaint. Touch events set a flag that holds back refreshes
// while a row is under the finger. The frame has to exist before the list, which is parented to
// its content part.
constexpr float kEvenRow[4] = {0.227f, 0.223f, 0.192f, 1.0f};
constexpr float kOddRow[4] = {0.192f, 0.192f, 0.160f, 1.0f};
constexpr float kSelectedRow[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float kNameColour[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kValueColour[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float kSelectedText[4] = {0.1f, 0.05f, 0.0f, 1.0f};
constexpr float kAlert[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kSelectedAlert[4] = {0.2f, 0.0f, 0.0f, 1.0f};
constexpr float kEndMargin = 8.0f;   // the list shows its end when it cannot scroll down by this
} // namespace

LoListWindow::~LoListWindow() = default;

// Takes the list row, not the slot, so an entry keeps its shade while scrolling moves it from one
// slot to another.
const float* LoListWindow::Stripe(int j)
{
    return j % 2 == 0 ? kEvenRow : kOddRow;
}

GUIObject* LoListWindow::GetFocusObject()
{
    return m_pList != nullptr ? m_pList->GetContentView() : nullptr;
}

bool LoListWindow::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_Parts.parts[kWindowTitleBar], point) ||
           IsDrawnAndHit(m_Parts.parts[kWindowContent], point) ||
           IsDrawnAndHit(m_Parts.parts[kWindowCloseArea], point);
}

void LoListWindow::OnScrollWheel(float /*dx*/, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, 0.0f, dy, 1.0f);
}

void LoListWindow::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreenAlt(m_Parts);
}

void LoListWindow::ResizeTo(float width, float height)
{
    m_fWidth = width;
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->ResizeWindowWidth(m_Parts, width);
    g_pHudTemplates->ResizeWindowHeight(m_Parts, height);
}

int LoListWindow::CountRowViews() const
{
    int count = 0;
    for (GUIView* row : m_apRows)
        count += row != nullptr ? 1 : 0;
    return count;
}

// m_fWidth has to be set before this runs, as the list and its rows are 4 units narrower: 260
// gives 256. The rows are built here too, so the concrete window must be ready to answer ListCount
// and FetchRange.
void LoListWindow::BuildListView(float height, float y)
{
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, m_iLayer));
    if (m_pList == nullptr)
        return;
    m_pList->SetParent(m_Parts.parts[kWindowContent]);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorTop);
    m_pList->SetSize(m_fWidth - 4.0f, height);
    m_pList->SetPositionXY(0.0f, y);
    m_pList->SetOrderType(1);
    if (GUIContentView* content = m_pList->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    RebuildRows();
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 12.0f, 0.0f, kListRowHeight);
}

void LoListWindow::DestroyList()
{
    for (int slot = 0; slot < kListRowSlots; ++slot) {
        DestroyScreenObject(m_apRows[slot]);
        // The texts are children of the row, so their pointers are dropped along with it.
        m_apName[slot] = m_apValue[slot] = nullptr;
    }
    m_iRowsBuilt = 0;
    m_pLastRow = nullptr;
    DestroyScreenObject(m_pList);
}

void LoListWindow::DestroyFrame()
{
    DestroyList();
    DestroyScreenGUIObject(m_Parts.parts[kWindowTitleBar]);   // the window and all in it
    // Resetting the parts keeps HitTest and the root, frame and close accessors from reaching
    // destroyed objects.
    m_Parts = HudWindowParts{};
}

// The value flag picks the colour, the ID and the array that remembers the text. A failed spawn is
// stored as null, which is why ApplySelection tests each text. The slot is not range-checked here
// and must be below kListRowSlots.
GUIText* LoListWindow::AddRowText(int slot, GUIView* row, bool value, float x, float width, int horzAnchor,
                                  int justify)
{
    const float* colour = value ? kValueColour : kNameColour;
    GUIText* text = SpawnScreenText(m_iLayer, row, horzAnchor, kAnchorVertCenter, x, 0.0f, 0.65f,
                                    ScreenRgba{colour[0], colour[1], colour[2], colour[3]}, justify,
                                    kTextVertCenter);
    if (text != nullptr) {
        text->SetSize(width, kListRowHeight);
        text->SetID(value ? "ListVal" : "ListDesc");
    }
    (value ? m_apValue : m_apName)[slot] = text;
    return text;
}

// The name is copied into a local buffer because the fitting works on the characters in place; a
// null name becomes an empty text. The text box is width wide, but the cut is measured against
// fitWidth, so the two can differ.
GUIText* LoListWindow::AddRowName(int slot, GUIView* row, const char* name, float width, float fitWidth)
{
    GUIText* text = AddRowText(slot, row, false, 2.0f, width, kAnchorLeft, kTextLeft);
    if (text != nullptr) {
        char fitted[kListNameSize];
        std::snprintf(fitted, sizeof fitted, "%s", name != nullptr ? name : "");
        FitTextToWidth(fitted, sizeof fitted, text, fitWidth, 0.65f, 0.65f);
        text->SetText(fitted);
    }
    return text;
}

// Returns false only for a release on something other than the close button or its area, which
// leaves tab and row releases to the caller. Pass a negative tab when the object is no tab button.
bool LoListWindow::FrameAndRowEvent(GUIObject* object, int eventType, int tab)
{
    GUIObject* close = m_Parts.parts[kWindowClose];
    GUIObject* closeArea = m_Parts.parts[kWindowCloseArea];
    const int row = RowSlotOf(object);
    switch (eventType) {
    case kGUIEventTouchEnter:
        // From here RefreshAllowed answers false, so a reported change cannot rebuild the row
        // under the finger.
        if (row >= 0)
            m_bListTouched = true;
        return true;
    case kGUIEventTouchLeave:
        if (row >= 0)
            m_bListTouched = false;
        if (object == closeArea)
            g_pHudManager->DeselectIconButton(close);
        return true;
    case kGUIEventPressed:
        // A press on the current tab falls through without this sound, since it changes nothing.
        if (object == close || (tab >= 0 && tab != m_iTab)) {
            g_pHudManager->PlayButtonPressSound();
        } else if (object == closeArea) {
            g_pHudManager->SelectIconButton(close);
        } else if (row >= 0) {
            g_pHudManager->PlayListSelectSound();
            SelectSlot(row);
            m_bListTouched = true;
            BringToTop();
        }
        return true;
    case kGUIEventReleased:
        if (object != close && object != closeArea)
            return false;
        g_pHudManager->PlayButtonReleaseSound();
        if (auto* button = dynamic_cast<GUIButton*>(close))
            button->SetEnabled(false);
        // The window may be gone after this call, so no member is used past it.
        CloseNow();
        return true;
    default: return true;
    }
}

// The page hangs its list on the frame's content part, so the frame comes first.
void LoListWindow::BuildWindow()
{
    BuildFrame();
    BuildPage();
    SetTabLooks();
    PlaceNewInfoWindow(*this, m_Parts, false);
}

// Clearing the touch flag lets held-back refreshes run again.
bool LoListWindow::ReleaseRow(int row)
{
    if (row < 0)
        return false;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonUpSound();
    SelectSlot(row);
    m_bListTouched = false;
    return true;
}

// The slots array needs room for the frame's parts and for the tabs from firstTabSlot on. Tab
// buttons stand 22 units apart: four of them sit at x 14, 36, 58 and 80.
bool LoListWindow::BuildListFrame(GUIObject** slots, float width, float frameHeight, bool upperPanel, int firstTabSlot,
                                  GameIcon* icons, int tabs, const char* const* tabNames)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return false;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_iLayer = RegisterAsWindow();
    if (style.CreateWindowFrame(m_Parts, m_iLayer, kPlaceAboveBar, true, upperPanel, true, false, width,
                                frameHeight) == nullptr)
        return false;
    // The first slots are only second pointers to the frame's parts; m_Parts remains the one they
    // are destroyed through.
    std::memcpy(slots, m_Parts.parts, sizeof m_Parts.parts);
    GUIObject* body = m_Parts.parts[kWindowFrame];
    for (int i = 0; i < tabs; ++i) {
        style.Reset();
        style.SetTabButtonStyle();
        slots[firstTabSlot + i] =
            style.CreateTabButton(SpawnScreenObject(kGUITypeButtonTarnelDraw, m_iLayer), body, kAnchorLeft, kAnchorTop,
                                  &icons[i], tabNames[i], 14.0f + 22.0f * static_cast<float>(i), -30.0f);
    }
    return true;
}

// Slots past the frame's parts are destroyed from the last to the first, then the frame goes. The
// leading slots are merely cleared, because DestroyFrame has already taken their objects.
void LoListWindow::DestroyWindow(GUIObject** slots, int count)
{
    DestroyList();
    for (int slot = count - 1; slot >= kHudWindowPartCount; --slot)
        DestroyScreenObject(slots[slot]);
    DestroyFrame();
    for (int slot = 0; slot < kHudWindowPartCount; ++slot)
        slots[slot] = nullptr;
}

// Leaves rows in their plain stripes and without selection colours, so callers that may have a
// selection run ApplySelection next.
void LoListWindow::RebuildRows()
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    for (int slot = 0; slot < kListRowSlots; ++slot) {
        if (m_apRows[slot] == nullptr)
            continue;
        if (slot >= m_iRowCapacity) {
            DestroyScreenObject(m_apRows[slot]);
        } else {
            // The view itself is kept for reuse; its children go because BuildRowContent makes new
            // ones.
            m_apRows[slot]->DestroyChildren();
        }
        m_apName[slot] = m_apValue[slot] = nullptr;
        m_abRed[slot] = false;
        // No subject, so ApplySelection cannot match a slot left over from the previous range.
        m_aiSubject[slot] = -1;
    }
    const int count = std::max(ListCount(), 0);
    // With the count unchanged the end has not moved, so the request to scroll there is dropped.
    if (count == m_iLastCount)
        m_bStickToEnd = false;
    m_iLastCount = count;
    m_pList->SetContentSize(m_fWidth - 4.0f, static_cast<float>(count) * kListRowHeight);
    const int rows = std::min(m_iRowCapacity, count);
    // Starts two rows above the visible one, then pulls back near the end so the range stays full.
    // With 12 rows of 50, first visible 20 gives rows 18 to 29; first visible 45 gives 43, and as
    // 43 + 12 passes 50, the start becomes 38. Since rows never exceeds count, the start cannot
    // turn negative.
    int first = std::max(m_iFirstVisible - 2, 0);
    if (count < first + rows)
        first = count - rows;
    m_iFirstRow = first;
    // Must come before the rows are filled: BuildRowContent gets an entry number counted from the
    // start of this range, not from the start of the list.
    FetchRange(first, rows);
    m_iRowsBuilt = 0;
    m_pLastRow = nullptr;
    for (int i = 0; i < rows && i < kListRowSlots; ++i) {
        const int j = first + i;
        GUIView* row = m_apRows[i];
        if (row == nullptr) {
            row = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, 0.0f, m_fWidth - 4.0f,
                                  kListRowHeight, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, true);
            m_apRows[i] = row;
        }
        if (row == nullptr)
            continue;
        row->SetSize(m_fWidth - 4.0f, kListRowHeight);
        // Placed by list row, half a row down plus 12 units for each row above: row 0 at -6, row 3
        // at -42.
        row->SetPositionXY(0.0f, -kListRowHeight / 2.0f - kListRowHeight * static_cast<float>(j));
        const float* stripe = Stripe(j);
        row->SetColourRGBA(stripe[0], stripe[1], stripe[2], stripe[3]);
        char id[32];
        // The ID carries the slot number, so the same ID shows different entries as the list
        // scrolls.
        std::snprintf(id, sizeof id, RowFormat(), i);
        row->SetID(id);
        m_aiRowOf[i] = j;
        BuildRowContent(i, row, i);
        m_pLastRow = row;
        ++m_iRowsBuilt;
    }
    // Slots past the rows built stay for reuse, empty and out of sight.
    for (int slot = rows; slot < m_iRowCapacity && slot < kListRowSlots; ++slot)
        DestroyScreenObject(m_apRows[slot]);
    ClearListMarks();
    if (m_bStickToEnd && m_pLastRow != nullptr) {
        m_bStickToEnd = false;
        content->ScrollToChild(m_pLastRow, true);
    }
}

// Looks for the selected subject among the built rows only. If it has left that range, the
// selection is forgotten and does not return on scrolling back.
void LoListWindow::ApplySelection()
{
    int selected = -1;
    for (int slot = 0; slot < m_iRowsBuilt; ++slot)
        if (m_iSelectedSubject >= 0 && m_aiSubject[slot] == m_iSelectedSubject)
            selected = slot;
    m_iSelectedSlot = selected;
    if (selected < 0)
        m_iSelectedSubject = -1;
    for (int slot = 0; slot < m_iRowsBuilt; ++slot) {
        GUIView* row = m_apRows[slot];
        if (row == nullptr)
            continue;
        const bool on = slot == selected;
        const float* back = on ? kSelectedRow : Stripe(m_aiRowOf[slot]);
        row->SetColourRGBA(back[0], back[1], back[2], back[3]);
        if (m_apName[slot] != nullptr)
            m_apName[slot]->SetTextColor(on ? kSelectedText : kNameColour);
        if (m_apValue[slot] != nullptr) {
            // An alert value keeps a red of its own in both states, with a darker one on the
            // bright selected row.
            const float* value = m_abRed[slot] ? (on ? kSelectedAlert : kAlert) : (on ? kSelectedText : kValueColour);
            m_apValue[slot]->SetTextColor(value);
        }
    }
}

// A slot outside the built rows clears the selection.
void LoListWindow::SelectSlot(int slot)
{
    m_iSelectedSubject = slot >= 0 && slot < m_iRowsBuilt ? m_aiSubject[slot] : -1;
    ApplySelection();
}

void LoListWindow::ClearSelection()
{
    m_iSelectedSubject = -1;
    ApplySelection();
}

// Matches the row view itself, not the texts or icons inside it.
int LoListWindow::RowSlotOf(GUIObject* object) const
{
    if (object == nullptr)
        return -1;
    for (int slot = 0; slot < m_iRowsBuilt; ++slot)
        if (m_apRows[slot] == object)
            return slot;
    return -1;
}

bool LoListWindow::RefreshAllowed() const
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    return !m_bListTouched && (content == nullptr || (!content->IsMoving() && !content->IsHeld()));
}

void LoListWindow::UpdateList()
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    if (g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(content, HudGetLayer(GetRootObject()));
    // How far the content's top stands above the list's top: the scroll offset.
    Vector2 contentMin;
    Vector2 contentMax;
    content->GetBounds(contentMin, contentMax, false);
    Vector2 listMin;
    Vector2 listMax;
    m_pList->GetBounds(listMin, listMax, false);
    // Pulling the list below its top would give a negative offset, so it is held at zero. Dividing
    // by the GUI scale brings it back to the units of kListRowHeight: 30 units make first visible
    // row 2.
    const float offset = std::max(contentMax.y - listMax.y, 0.0f) / HudGUIScale();
    m_iFirstVisible = static_cast<int>(offset / kListRowHeight);
    // Rebuilds only when the scroll crosses a row boundary, not on every frame of movement.
    if (m_iFirstVisible != m_iLastFirstVisible) {
        m_iLastFirstVisible = m_iFirstVisible;
        RebuildRows();
        ApplySelection();
    }
}

void LoListWindow::RefreshList()
{
    if (!IsActive() || !RefreshAllowed())
        return;
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    // Asked before the rebuild, which resizes the content and would hide whether the end was in
    // view.
    if (content != nullptr && !content->CanScrollDown(true, kEndMargin))
        m_bStickToEnd = true;
    RebuildRows();
    ApplySelection();
}
