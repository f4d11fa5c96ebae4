// The recent messages window.
#include "screens/controls/LoMessageRecent.h"

#include <algorithm>
#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonIcon.h"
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
#include "screens/common/ScreenParts.h"
#include "screens/controls/NewsButtons.h"

namespace {
constexpr float kWidth = 340.0f;
constexpr float kHeight = 164.0f;
constexpr float kRowWidth = 336.0f;
// The list is 140 high, so about four and a half rows show at once.
constexpr float kRowHeight = 31.0f;
constexpr float kMonthAboveMiddle = 7.0f;   // the date's two lines, from the row's middle
constexpr float kDayBelowMiddle = -5.0f;
constexpr float kButtonWidth = 20.0f;
constexpr float kEvenRow[4] = {0.227f, 0.223f, 0.192f, 1.0f};
constexpr float kOddRow[4] = {0.192f, 0.192f, 0.160f, 1.0f};
constexpr ScreenRgba kDateColour{0.95f, 0.9f, 0.85f, 1.0f};

// Fetches the game's messages and returns how many may be used. The count is held between 0 and
// kRecentRowCount, so callers can index the row arrays with it, and it is 0 whenever the list is
// null. The list pointer is cleared first, so it is never left unset.
int Records(const NewsMessageRecord** list)
{
    *list = nullptr;
    int count = 0;
    if (g_pGameManager != nullptr)
        g_pGameManager->GetRecentMessages(list, &count);
    return *list != nullptr ? std::clamp(count, 0, kRecentRowCount) : 0;
}
} // namespace

LoMessageRecent::LoMessageRecent()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    SetLayoutClass(kLayoutClassInfo);
    // Build fills m_Parts, which both clamping calls then work on, so it has to run before them.
    // The vertical clamp follows PlaceInfoWindow so that it acts on the window's final place.
    Build();
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreenX(m_Parts);
    PlaceInfoWindow();
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreenY(m_Parts);
}

LoMessageRecent::~LoMessageRecent()
{
    DestroyObjects();
}

void LoMessageRecent::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    // Everything the window spawns goes on this layer, so it must be known before the first object
    // is made.
    m_iLayer = RegisterAsWindow();
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // If the frame fails, the list stays null and no rows are made. BuildRows checks for a missing
    // list and returns.
    if (style.CreateWindowFrame(m_Parts, m_iLayer, kPlaceAtTouch, false, false, true, false, kWidth, kHeight) ==
        nullptr)
        return;
    style.FitTitleText(HudText("HUD_MESSAGES_RECENT_MESSAGES"), m_Parts.Get(kWindowTitleText), kWidth);
    GUIObject* body = m_Parts.Get(kWindowContent);
    style.Reset();
    style.SetFrameImage(2);
    m_pDateBox = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), body, kAnchorRight,
                                       kAnchorTop, nullptr, -90.0f, 10.0f, 136.0f, 16.0f);
    m_pDate = SpawnScreenText(m_iLayer, m_pDateBox, kAnchorRight, kAnchorVertCenter, -4.0f, 0.0f, 0.75f, kDateColour,
                              kTextRight, kTextVertCenter);
    // The box is 136 wide and the text sits 4 in from its right edge, which leaves 132.
    if (m_pDate != nullptr)
        m_pDate->SetMaxWidth(132.0f, true);
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, m_iLayer));
    if (m_pList == nullptr)
        return;
    m_pList->SetParent(body);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorVertCenter);
    m_pList->SetSize(336.0f, 140.0f);
    m_pList->SetOrderType(1);
    if (GUIContentView* content = m_pList->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    // The rows are added afterwards and their number varies, so the content's size is left to
    // follow them.
    m_pList->SetAutoContentSize(true);
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, kRowHeight);
    // The rows are children of the list's content view, so the list has to be complete first.
    BuildRows();
}

// Makes one row for each record, in the game's order, with the newest last. Row j, its buttons and
// records[j] share one index, which is how a tap later finds its message. Refresh calls this
// again, and only after the old rows are gone, as the slots are simply overwritten.
void LoMessageRecent::BuildRows()
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr || g_pHudTemplates == nullptr)
        return;
    const NewsMessageRecord* records = nullptr;
    m_iRowCount = Records(&records);
    HudTemplates& style = *g_pHudTemplates;
    char text[kHudTextBufferSize];
    char key[48];
    for (int j = 0; j < m_iRowCount; ++j) {
        const NewsMessageRecord& record = records[j];
        // The position is the row's middle measured down from the top: row 0 is at -15.5 and row 2
        // at -77.5, so the rows meet without a gap.
        GUIView* row = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f,
                                       -kRowHeight / 2.0f - kRowHeight * static_cast<float>(j), kRowWidth,
                                       kRowHeight, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, true);
        // The slot is filled even when the row could not be made, so later rows keep the index of
        // their record.
        m_apRows[j] = row;
        if (row == nullptr)
            continue;
        // Even and odd rows take different shades. This replaces the clear colour the row was
        // spawned with.
        const float* shade = j % 2 == 0 ? kEvenRow : kOddRow;
        row->SetColourRGBA(shade[0], shade[1], shade[2], shade[3]);
        std::snprintf(text, sizeof text, "MessageRecentView%d", j);
        row->SetID(text);
        // The month's name is looked up under a key ending in its number, so month 3 gives
        // HUD_DATE_MONTH3.
        std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", record.monthNumber);
        // The date reads as one block in the middle of its message's row:
        // the month just above the day, neither near the row's edges.
        GUIText* month = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, 9.5f, kMonthAboveMiddle, 0.5f,
                                         kDateColour, kTextHorzCenter, kTextVertCenter);
        if (month != nullptr)
            month->SetText(HudText(key));
        GUIText* day = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, 9.5f, kDayBelowMiddle, 0.75f,
                                       kDateColour, kTextHorzCenter, kTextVertCenter);
        if (day != nullptr) {
            std::snprintf(text, sizeof text, "%d", record.day);
            day->SetText(text);
        }
        const NewsButtons buttons = NewsButtonsOf(record);
        const int count = (buttons.action != kNewsActionNone ? 1 : 0) + (buttons.locate ? 1 : 0);
        GUIText* message = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, 19.0f, 0.0f, 0.6f,
                                           NewsColour(record), kTextLeft, kTextVertCenter);
        if (message != nullptr) {
            // The text starts at 19 and keeps 4 free at the right, besides 20 for each button.
            // With two buttons it may be 336 - 23 - 40 = 273 wide and ends at 292, with the last
            // 44 left for the margin and the buttons.
            message->SetMaxWidth(kRowWidth - 23.0f - kButtonWidth * static_cast<float>(count), true);
            message->SetText(record.text);
        }
        const bool gone = (record.flags & kNewsFlagSubjectGone) != 0;
        if (buttons.action != kNewsActionNone) {
            style.Reset();
            style.SetInfoIconButtonStyle();
            style.SetIconButtonImages(buttons.icon, buttons.icon, buttons.icon, buttons.icon, 6, 7, 7, 7);
            // The name is itself a format string that receives the row number, so it must hold
            // exactly one integer conversion.
            std::snprintf(text, sizeof text, buttons.recentName, j);
            // Slot 0 holds the action button and slot 1 the locate button. RowOf hands these
            // numbers back, and OnGUIEvent relies on them.
            m_apButtons[j][0] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), row,
                                                       kAnchorRight, kAnchorVertCenter, text,
                                                       buttons.locate ? -32.0f : -12.0f, 0.0f);
        }
        if (buttons.locate) {
            style.Reset();
            style.SetLocateButtonStyle();
            // The background made to stand beside an action button is used only while that button
            // is live. When the subject is gone, the locate button takes the one it has when
            // alone.
            const int back = buttons.action != kNewsActionNone && !gone ? 8 : 1;
            style.SetIconButtonImages(60, 60, 60, 60, back, back + 1, back + 1, back + 1);
            std::snprintf(text, sizeof text, "MessageRecentFocus%d", j);
            m_apButtons[j][1] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), row,
                                                       kAnchorRight, kAnchorVertCenter, text, -12.0f, 0.0f);
        }
        // Here the buttons of a lost subject stay visible but disabled, where the news strip hides
        // them.
        if (gone)
            for (GUIButtonIcon* button : m_apButtons[j])
                if (button != nullptr)
                    button->SetEnabled(false);
    }
    // Scrolling waits until all rows exist, since the newest is the last one. The request is
    // cleared only when there is a row to scroll to, so it outlives an empty build.
    if (m_bScrollToNewest && m_iRowCount > 0) {
        m_bScrollToNewest = false;
        content->ScrollToChild(m_apRows[m_iRowCount - 1], true);
    }
}

void LoMessageRecent::DestroyRows()
{
    // The loop runs over every slot, not just the rows in use. The buttons are children of their
    // rows and go with them, so their pointers are only cleared.
    for (int j = 0; j < kRecentRowCount; ++j) {
        DestroyScreenObject(m_apRows[j]);
        m_apButtons[j][0] = m_apButtons[j][1] = nullptr;
    }
    // With the count at 0, RowOf and GetRowButton find nothing until the rows are built again.
    m_iRowCount = 0;
}

void LoMessageRecent::DestroyObjects()
{
    // The rows go first, while the list that holds them still exists. The date and list pointers
    // are then dropped, because destroying the title bar takes those objects along.
    DestroyRows();
    m_pDate = nullptr;
    m_pDateBox = nullptr;
    m_pList = nullptr;
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);   // the window and all in it
    // The remaining part pointers now refer to destroyed objects, so the whole set is replaced by
    // an empty one.
    m_Parts = HudWindowParts{};
}

GUIButtonIcon* LoMessageRecent::GetRowButton(int row, int which) const
{
    // A valid row may still give null, because not every message has both buttons.
    return row >= 0 && row < m_iRowCount && which >= 0 && which < 2 ? m_apButtons[row][which] : nullptr;
}

GUIObject* LoMessageRecent::GetFocusObject()
{
    return m_pList != nullptr ? m_pList->GetContentView() : nullptr;
}

bool LoMessageRecent::OwnsObject(GUIObject* object)
{
    if (object == nullptr)
        return false;
    // Only the window's own parts count here. The rows and their buttons are not among them, and
    // RowOf looks those up.
    for (GUIObject* part : m_Parts.parts)
        if (part != nullptr && part == object)
            return true;
    return false;
}

// The list follows new messages while the player is at its end.
void LoMessageRecent::Refresh()
{
    // With no rows there is no scroll position to respect and nothing to destroy.
    if (m_iRowCount == 0) {
        BuildRows();
        return;
    }
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    const NewsMessageRecord* records = nullptr;
    const int count = Records(&records);
    // This must be asked before the rows are destroyed, because it is the old content that tells
    // whether the player was at the end.
    if (content != nullptr && !content->CanScrollDown(true, 0.0f))
        m_bScrollToNewest = true;
    // Going from 5 rows to 6 follows the new message if the player was at the end. Going from 5 to
    // 5 rebuilds without scrolling.
    if (count == m_iRowCount)
        m_bScrollToNewest = false;
    DestroyRows();
    BuildRows();
}

bool LoMessageRecent::Update(float dt)
{
    // The base class reports whether the window has closed. In that case the objects below must
    // not be touched any more, so the result is passed on at once.
    const bool closed = HudLayout::Update(dt);
    GUIObject* root = GetRootObject();
    if (closed || root == nullptr || g_pEngine == nullptr)
        return closed;
    // The window can change layers after it was built, so the list's content is moved to the
    // root's present layer on every update.
    if (GUIObject* content = GetFocusObject())
        g_pEngine->MoveGUIObjectToLayer(content, HudGetLayer(root));
    if (m_pDate != nullptr && g_pGameManager != nullptr) {
        const GameFrameStatus& status = *g_pGameManager->GetStatus();
        char key[48];
        char prefix[kHudTextBufferSize];
        char month[kHudTextBufferSize];
        char text[kHudTextBufferSize * 3 + 32];
        // The day is counted from 0 in the status but from 1 in the keys, so day 0 reads
        // HUD_DATE_PREFIX1. The month is used as it is.
        std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_PREFIX", status.day + 1);
        // Each text is copied before the next lookup, so the line does not depend on an earlier
        // result staying valid.
        std::snprintf(prefix, sizeof prefix, "%s", HudText(key));
        std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", status.month);
        std::snprintf(month, sizeof month, "%s", HudText(key));
        std::snprintf(text, sizeof text, "%s %s, %s %d", prefix, month, HudText("HUD_DATE_YEAR"), status.year);
        m_pDate->SetText(text);
    }
    return closed;
}

bool LoMessageRecent::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(GetRootObject(), point) || IsDrawnAndHit(m_Parts.Get(kWindowFrame), point) ||
           IsDrawnAndHit(m_Parts.Get(kWindowContent), point);
}

// Finds the row an object belongs to. The second result is -1 for the row itself, 0 for its action
// button and 1 for its locate button, and it is left alone when nothing matches. The object must
// not be null, since a row that could not be made would match it.
int LoMessageRecent::RowOf(GUIObject* object, int* which) const
{
    for (int j = 0; j < m_iRowCount; ++j) {
        if (object == m_apRows[j]) {
            *which = -1;
            return j;
        }
        for (int b = 0; b < 2; ++b)
            if (m_apButtons[j][b] != nullptr && object == m_apButtons[j][b]) {
                *which = b;
                return j;
            }
    }
    return -1;
}

void LoMessageRecent::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    GUIObject* close = m_Parts.Get(kWindowClose);
    if (object == close) {
        if (eventType == kGUIEventPressed) {
            g_pHudManager->SelectIconButton(close);
        } else if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            // The button is disabled before the window closes, so it cannot be released a second
            // time.
            if (GUIButtonIcon* button = GUIButtonIcon::Cast(close))
                button->SetEnabled(false);
            CloseNow();
        }
        // Other events on the close button end here too and never reach the row handling.
        return;
    }
    int which = -1;
    const int row = RowOf(object, &which);
    if (row < 0)
        return;
    if (eventType == kGUIEventPressed) {
        // A press anywhere on a row raises the window, but only a button makes a sound.
        BringToTop();
        if (which >= 0)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased || which < 0)
        return;
    g_pHudManager->PlayButtonReleaseSound();
    const NewsMessageRecord* records = nullptr;
    // The records are fetched again on release, because the list may have become shorter since the
    // rows were built. With 4 records left, a tap on row 4 does nothing.
    if (row >= Records(&records))
        return;
    const NewsMessageRecord& record = records[row];
    if (which == 1) {
        LocateNewsSubject(record);
        return;
    }
    // The tool mode is read first because the action may change it. The information windows are
    // docked only if the action opened something and no tool was in use before, so windows docked
    // for an earlier tool are not docked twice.
    const int toolBefore = g_pHudManager->GetToolMode();
    const bool opened = RunNewsAction(NewsButtonsOf(record).action, record);
    if (opened && toolBefore == 0 && g_pHudManager->GetLayoutManager() != nullptr)
        g_pHudManager->GetLayoutManager()->DockInfoWindows(-1);
}

void LoMessageRecent::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}
