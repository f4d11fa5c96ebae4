// The layout manager's window layers, information windows and screen
// fitting. Lengths are screen units: GUI units times the GUI scale s; the
// screen is Ws x Hs with y growing upwards.
#include <algorithm>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIObject.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"

namespace {
constexpr float kInfoWarningSeconds = 2.0f;

// Edges count as inside. Holds expects x0 <= x1 and y0 <= y1; a box given the other way round
// holds no point.
struct Box {
    float x0, x1, y0, y1;
    bool Holds(const Vector2& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Without a HUD manager the answer is (-1, -1), a point outside the screen's range, which starts
// at 0 on both axes.
Vector2 LastTouch()
{
    return g_pHudManager != nullptr ? g_pHudManager->GetLastTouchPosition() : Vector2{-1.0f, -1.0f};
}

bool InGame()
{
    return g_pHudManager != nullptr && g_pHudManager->GetGameHud() != nullptr;
}
} // namespace

// Window order -----------------------------------------------------------------------------

void HudLayoutManager::DeactivateWindows()
{
    // The walk goes over the screen slots and not the window entries, so a window that found no
    // free layer is reached too. Either focus object may be missing.
    for (HudLayout* layout : m_apLayouts) {
        if (layout == nullptr || !layout->IsWindow())
            continue;
        layout->SetOnTop(false);
        if (GUIObject* focus = layout->GetFocusObject())
            focus->SetCanDrag(false);
        if (GUIObject* focus = layout->GetFocusObject2())
            focus->SetCanDrag(false);
    }
}

void HudLayoutManager::DisableWindowInput()
{
    for (HudLayout* layout : m_apLayouts) {
        if (layout == nullptr || !layout->IsWindow())
            continue;
        if (GUIObject* focus = layout->GetFocusObject())
            focus->SetCanDrag(false);
        if (GUIObject* focus = layout->GetFocusObject2())
            focus->SetCanDrag(false);
    }
}

// Releasing the root first closes the gap it leaves, so the first empty entry lies directly above
// the remaining windows. With windows in entries 0 to 2, raising the one in entry 0 moves the
// others to 0 and 1 and puts it in entry 2, on layer 7. A root that is new while all ten entries
// are taken gets no entry, and only the log tells of it.
void HudLayoutManager::MoveWindowToTop(GUIObject* root, HudLayout* layout)
{
    ReleaseWindow(root);
    // An entry is free only when both its pointers are null; one that holds a layout without a
    // root is still taken.
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry)
        if (m_apWindowLayouts[entry] == nullptr && m_apWindowRoots[entry] == nullptr) {
            m_apWindowRoots[entry] = root;
            m_apWindowLayouts[entry] = layout;
            if (root != nullptr && g_pEngine != nullptr)
                g_pEngine->MoveGUIObjectToLayer(root, kHudFirstWindowLayer + entry);
            return;
        }
    DebugLog("HudLayoutManager InfoMoveToTop Error : Could not re-add object");
}

void HudLayoutManager::ReleaseEntry(int entry)
{
    // Both pointers must be cleared before compacting, because CompactWindowLayers recognises a
    // gap by the two nulls.
    m_apWindowRoots[entry] = nullptr;
    m_apWindowLayouts[entry] = nullptr;
    CompactWindowLayers();
}

void HudLayoutManager::ReleaseWindow(GUIObject* root)
{
    if (root == nullptr)
        return;
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry)
        if (m_apWindowRoots[entry] == root) {
            ReleaseEntry(entry);
            return;
        }
}

void HudLayoutManager::ReleaseWindowOf(HudLayout* layout)
{
    // The search goes by layout and reads no root, so it also works when the entry's root pointer
    // no longer leads to a live object.
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry)
        if (m_apWindowLayouts[entry] == layout) {
            ReleaseEntry(entry);
            return;
        }
}

// Closes one gap by moving each entry above it down by one, which keeps the stacking order. With
// entry 2 empty and windows in 3 and 4, these go to entries 2 and 3, layers 7 and 8. A single pass
// closes only the lowest gap by one place, which is why ReleaseEntry runs it after each entry it
// frees.
void HudLayoutManager::CompactWindowLayers()
{
    int first = -1;
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry)
        if (m_apWindowLayouts[entry] == nullptr && m_apWindowRoots[entry] == nullptr) {
            first = entry;
            break;
        }
    // No gap means nothing to move, and a gap in the last entry has nothing above it.
    if (first < 0 || first == kHudWindowLayerCount - 1)
        return;
    for (int entry = first; entry < kHudWindowLayerCount - 1; ++entry) {
        m_apWindowRoots[entry] = m_apWindowRoots[entry + 1];
        m_apWindowLayouts[entry] = m_apWindowLayouts[entry + 1];
        m_apWindowRoots[entry + 1] = nullptr;
        m_apWindowLayouts[entry + 1] = nullptr;
        // The tables are brought up to date even without an engine; only the layer change is left
        // out.
        if (m_apWindowRoots[entry] != nullptr && g_pEngine != nullptr)
            g_pEngine->MoveGUIObjectToLayer(m_apWindowRoots[entry], kHudFirstWindowLayer + entry);
    }
}

// Information windows ---------------------------------------------------------------------------

int HudLayoutManager::CountInfoWindows()
{
    // The count is stored as well as returned, since GetInfoWindowCount hands out the stored
    // number without counting again.
    m_iInfoWindowCount = CountClass(kLayoutClassInfo);
    return m_iInfoWindowCount;
}

void HudLayoutManager::DockInfoWindows(int index)
{
    // For index -1 the stored count stays as it was; any other index has it refreshed before the
    // windows are docked.
    if (index != -1)
        CountInfoWindows();
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetLayoutClass() == kLayoutClassInfo)
            layout->DockAt(index);
}

void HudLayoutManager::DockAllWindowsExceptPark()
{
    // This reaches further than DockInfoWindows: it takes every screen that is a window, whatever
    // its class, leaves out the park type and always passes -1.
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->IsWindow() && layout->GetTypeId() != kLayoutInfoPark)
            layout->DockAt(-1);
}

void HudLayoutManager::UndockInfoWindows()
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetLayoutClass() == kLayoutClassInfo)
            layout->Undock();
}

// The information window on the lowest GUI layer is the one given up. True means that such a
// window was found and handed to CancelOrClose; false means there was none, and the player gets a
// warning instead, provided both managers exist.
bool HudLayoutManager::MakeRoomForInfoWindow()
{
    HudLayout* lowest = FindLowestInfoWindow();
    if (lowest != nullptr) {
        CancelOrClose(lowest);
        return true;
    }
    if (g_pHudManager != nullptr && g_pHudResourceManager != nullptr)
        g_pHudManager->ShowWarning(g_pHudResourceManager->GetMLTString("HUD_TOO_MANY_INFO_BOXES"),
                                   kInfoWarningSeconds);
    return false;
}

// Screen fitting -----------------------------------------------------------------------------------

void HudLayoutManager::ClampToScreenX(GUIObject* object)
{
    if (object == nullptr)
        return;
    const float w = object->GetWidth() * HudGUIScale();
    Vector2 at = HudGetScreenPosition(object);
    // The position is the object's centre, hence the half widths. The right limit is applied last
    // and so wins for an object wider than the screen: 1200 wide on a screen of 1000, the centre
    // goes to at least 600 and then to 400, which puts the right edge at 1000 and the left at
    // -200.
    at.x = std::max(at.x, w / 2.0f);
    at.x = std::min(at.x, HudScreenWidth() - w / 2.0f);
    HudSetScreenPosition(object, at.x, at.y);
}

void HudLayoutManager::ClampToScreenY(GUIObject* object, float topMargin)
{
    if (object == nullptr)
        return;
    const float s = HudGUIScale();
    const float h = object->GetHeight() * s;
    Vector2 at = HudGetScreenPosition(object);
    // topMargin is in GUI units and raises the lower limit of the centre: with s = 2, an object 50
    // units tall and a margin of 10, y is at least 50 + 20 = 70. The upper limit has no margin and
    // is applied last, so it wins when both cannot hold.
    at.y = std::max(at.y, h / 2.0f + topMargin * s);
    at.y = std::min(at.y, HudScreenHeight() - h / 2.0f);
    HudSetScreenPosition(object, at.x, at.y);
}

void HudLayoutManager::ClampToScreen(GUIObject* object, float topMargin)
{
    ClampToScreenX(object);
    ClampToScreenY(object, topMargin);
}

void HudLayoutManager::ClampFrameToScreen(GUIObject* root, GUIObject* frame)
{
    if (root == nullptr || frame == nullptr)
        return;
    // The root may have moved this frame: the frame's bounds are brought up to date.
    root->Invalidate(true);
    Vector2 min;
    Vector2 max;
    frame->GetBounds(min, max, false);
    // The shift first pulls in the right edge, then the second line lets the left edge win. On a
    // screen 1000 wide, a frame from 300 to 1100 moves by -100, while one from 0 to 1200 gets -200
    // and then 0, so its left edge stays. The vertical pair works alike, with the top edge winning
    // over the bottom.
    float dx = std::min(0.0f, HudScreenWidth() - max.x);
    dx = std::max(dx, -min.x);
    float dy = std::max(0.0f, -min.y);
    dy = std::min(dy, HudScreenHeight() - max.y);
    if (dx == 0.0f && dy == 0.0f)
        return;
    // The correction measured on the frame is added to the root's position, which keeps the offset
    // between the two.
    const Vector2 at = HudGetScreenPosition(root);
    HudSetScreenPosition(root, at.x + dx, at.y + dy);
}

void HudLayoutManager::PlaceBelowTopBar(GUIObject* object)
{
    if (object == nullptr)
        return;
    const float s = HudGUIScale();
    const float h = object->GetHeight() * s;
    const float hs = HudScreenHeight();
    Vector2 at = HudGetScreenPosition(object);
    float y = at.y + h / 4.0f - 20.0f * s;
    if (y < 42.0f)
        y = 42.0f - h / 2.0f + 20.0f * s;
    // Past this limit the top edge ends 32 units below the screen's top, the height of the top
    // bar. With s = 1, a screen 800 tall and an object 400 tall centred at 700, y is 780, above
    // 758, and becomes 758 - 200 + 10 = 568; the top edge is then at 768.
    if (y > hs - 42.0f * s)
        y = hs - 42.0f * s - h / 2.0f + 10.0f * s;
    HudSetScreenPosition(object, at.x, y);
}

bool HudLayoutManager::TouchInCornerRegions(const Vector2& touch) const
{
    const float s = HudGUIScale();
    const float ws = HudScreenWidth();
    const float hs = HudScreenHeight();
    const bool editorTools = IsTypeOpen(kLayoutEditorTrackDesigner) || IsTypeOpen(kLayoutEditorLandscape);
    // The game HUD is asked first, so the editor's regions count only when there is none; with
    // neither HUD no touch matches.
    if (InGame()) {
        const bool noMoney = g_pGameManager != nullptr && g_pGameManager->GetStatus()->noMoneyOrEditor != 0;
        // The flag narrows the first region. With s = 1 and a screen 800 tall, a touch at (250,
        // 770) is inside at a width of 292 but outside at 208.
        const float a = noMoney ? 208.0f : 292.0f;
        const Box boxes[] = {{0.0f, a * s, hs - kHudBottomBarsHeight * s, hs},
                             {ws - 60.0f * s, ws, hs - 72.0f * s, hs},
                             {0.0f, 112.0f * s, 0.0f, 40.0f * s},
                             {ws - 118.0f * s, ws, 0.0f, 40.0f * s}};
        return std::any_of(std::begin(boxes), std::end(boxes), [&](const Box& box) { return box.Holds(touch); });
    }
    if (g_pHudManager == nullptr || g_pHudManager->GetEditorHud() == nullptr)
        return false;
    // These two regions count only while the track designer or the landscape screen is open; the
    // two tested after them apply to the editor at all times.
    if (editorTools && (Box{0.0f, 88.0f * s, 0.0f, 40.0f * s}.Holds(touch) ||
                        Box{ws - 60.0f * s, ws, hs - 72.0f * s, hs}.Holds(touch)))
        return true;
    return Box{ws / 2.0f - 110.0f * s, ws / 2.0f + 110.0f * s, 0.0f, 40.0f * s}.Holds(touch) ||
           Box{ws - 40.0f * s, ws, 0.0f, 40.0f * s}.Holds(touch);
}

// Works on the window's upper edge, at.y + h / 2, and keeps it between 50 units and the screen's
// height less a band. The lower edge has no limit, so a tall window may hang below the screen. The
// object must not be null; the callers check that.
void HudLayoutManager::KeepVertically(GUIObject* object)
{
    const float s = HudGUIScale();
    const float w = object->GetWidth() * s;
    const float h = object->GetHeight() * s;
    const float ws = HudScreenWidth();
    Vector2 at = HudGetScreenPosition(object);
    // A window whose right edge reaches into the last 48 units of the width has to leave 64 units
    // free instead of 32. With s = 1, a screen 800 tall and a window 200 tall centred at 750, the
    // edge at 850 is above 768, so y becomes 668; with the larger band it becomes 636.
    const float bottomBand = at.x + w / 2.0f > ws - 48.0f * s ? 64.0f : 32.0f;
    if (at.y + h / 2.0f < 50.0f * s)
        at.y = 50.0f * s - h / 2.0f;
    if (at.y + h / 2.0f > HudScreenHeight() - bottomBand * s)
        at.y = HudScreenHeight() - bottomBand * s - h / 2.0f;
    HudSetScreenPosition(object, at.x, at.y);
}

void HudLayoutManager::PlaceOpenedWindow(GUIObject* root)
{
    if (root == nullptr)
        return;
    // The top bar and the buttons of the top right corner are 32 units tall;
    // the lower view button below them stands in the last 30 units of the
    // screen's width and reaches 64 units down.
    constexpr float kCornerColumn = 30.0f;
    constexpr float kCornerColumnDepth = 64.0f;
    const float s = HudGUIScale();
    Vector2 at = HudGetScreenPosition(root);
    // A window reaching into the corner's column moves left out of it when
    // it can, else down below it.
    const float halfWidth = root->GetWidth() * s / 2.0f;
    const float column = HudScreenWidth() - kCornerColumn * s;
    float clear = kHudTopBarHeight;
    if (at.x + halfWidth > column) {
        // With s = 1 and a screen 1000 wide the column starts at 970. A window 300 wide centred at
        // 900 reaches 1050 and fits left of the column, so its centre moves to 820. One 980 wide
        // would start at -10, so it keeps its x and has to stay 64 units below the top instead.
        if (column - 2.0f * halfWidth >= 0.0f)
            at.x = column - halfWidth;
        else
            clear = kCornerColumnDepth;
    }
    const float top = HudScreenHeight() - clear * s;
    // The window is only ever lowered here; one that already stands below the limit keeps its
    // height.
    if (at.y + root->GetHeight() * s / 2.0f > top)
        at.y = top - root->GetHeight() * s / 2.0f;
    // The position has to be written before KeepOnLeftSide, which reads it back from the object
    // and would otherwise work from the old one.
    HudSetScreenPosition(root, at.x, at.y);
    KeepOnLeftSide(root);
}

void HudLayoutManager::KeepWindowOnScreen(GUIObject* root)
{
    if (root == nullptr)
        return;
    // The vertical rule depends on where the last touch lies, not on where the window is; outside
    // the corner regions the height is left alone. The left side's limit applies on every call.
    if (TouchInCornerRegions(LastTouch()))
        KeepVertically(root);
    KeepOnLeftSide(root);
}

void HudLayoutManager::KeepOnLeftSide(GUIObject* root)
{
    const float s = HudGUIScale();
    Vector2 at = HudGetScreenPosition(root);
    // At least 40 units of the window stay on the screen's left side.
    const float reach = (root->GetWidth() / 2.0f - 40.0f) * s;
    if (at.x + reach < 0.0f)
        at.x = -reach;
    HudSetScreenPosition(root, at.x, at.y);
}

void HudLayoutManager::KeepClearOfCornerButtons(GUIObject* object)
{
    if (object == nullptr)
        return;
    const bool editorTools = g_pHudManager != nullptr && g_pHudManager->GetEditorHud() != nullptr &&
                             (IsTypeOpen(kLayoutEditorTrackDesigner) || IsTypeOpen(kLayoutEditorLandscape));
    // In the editor the rule counts only while one of the two tool screens is open, and without
    // any HUD it does nothing.
    if (!InGame() && !editorTools)
        return;
    const float s = HudGUIScale();
    const float ws = HudScreenWidth();
    const float hs = HudScreenHeight();
    const float w = object->GetWidth() * s;
    const Vector2 at = HudGetScreenPosition(object);
    const Vector2 touch = LastTouch();
    // The object must overlap the last 60 units of the screen's width while the last touch lies
    // within the 72 units up to hs. The touch's x is not tested, so a wide window held far from
    // the corner is kept clear as well.
    if (at.x + w / 2.0f > ws - 60.0f * s && at.x - w / 2.0f < ws && touch.y >= hs - 72.0f * s && touch.y <= hs)
        KeepVertically(object);
}

float HudLayoutManager::FindOverlapBelow(GUIObject* root, float width, float margin, const Vector2& probe) const
{
    const float s = HudGUIScale();
    for (HudLayout* layout : m_apLayouts) {
        // Empty slots, screens that are not windows and windows without a root all end up as null
        // here and are passed over, as is root itself, which would otherwise match its own
        // position.
        GUIObject* other = layout != nullptr && layout->IsWindow() ? layout->GetRootObject() : nullptr;
        if (other == nullptr || other == root)
            continue;
        const Vector2 centre = HudGetScreenPosition(other);
        const float w = other->GetWidth() * s;
        const float h = other->GetHeight() * s;
        const float left = centre.x - w / 2.0f;
        const float top = centre.y + h / 2.0f;
        // The probe is the new window's left edge and a height; width and margin are already in
        // screen units and are not scaled. The probe must lie below the other window's top edge
        // but no more than 20 scaled units plus the margin below it. With s = 1, a top edge at 700
        // and a margin of 10, heights between 670 and 700 match and 680 comes back. The first
        // match in slot order decides, not the topmost window.
        if (probe.x + width >= left && probe.x <= left + w && probe.y < top && probe.y + margin > top - 20.0f * s)
            return top - 20.0f * s;
    }
    return kHudNoOverlapBelow;
}
