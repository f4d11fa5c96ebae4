// The screen base: state, animation state machine, docking, stacking and
// the placement of new information windows.
//
// Sections: construction and plain state; per-frame update; animations;
// window order and highlight; docking; placement; GUI events.
#include "hud/framework/HudLayout.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiView.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"

namespace {
constexpr float kIndicatorDrawAlpha = 0.75f;   // an indicator is drawn at this share of its alpha
// A full indicator is gone after 1 / 1.5 seconds, about two thirds of a second.
constexpr float kIndicatorFadePerSecond = 1.5f;
constexpr int kInfoWindowPlaceTries = 8;
// Compared with == in PlaceInfoWindow, so it must be the exact value the manager returns.
constexpr float kNoOverlap = -666.0f;          // HudLayoutManager::FindOverlapBelow: nothing below
constexpr int kGUIEventListShown = 20;         // a list's content view was shown

// The tool screens a window docked beside them steps past.
constexpr int kToolScreenTypes[] = {kLayoutTerraform, kLayoutPathConstruction, kLayoutScenerySelector,
                                    kLayoutRideSelector, kLayoutRideDesignPlace, kLayoutRideConstruction};

// Decides how far the docking steps are shifted: DockAt and DockBeside both start 30 units further
// along when an editor HUD exists.
bool EditorHudExists()
{
    return g_pHudManager != nullptr && g_pHudManager->GetEditorHud() != nullptr;
}
} // namespace

// Construction and plain state ---------------------------------------------------

HudLayout::HudLayout() = default;

HudLayout::~HudLayout() = default;

// Takes a free layer for a new window and makes it the top one. On failure the caller gets
// kHudNoLayer, which is 16 and not negative, so the result has to be compared with that constant.
int HudLayout::RegisterAsWindow()
{
    // Stays -1 without a layout manager, so that case ends in the same failure branch as having no
    // free layer.
    int layer = -1;
    if (g_pHudLayoutManager != nullptr) {
        g_pHudLayoutManager->DeactivateWindows();
        layer = g_pHudLayoutManager->FindNextFreeWindowLayer();
    }
    if (layer < 0) {
        m_bIsWindow = false;
        m_bOnTop = false;
        DebugLog("HudLayout Error : Invalid layer");
        return kHudNoLayer;
    }
    m_bIsWindow = true;
    m_bOnTop = true;
    return layer;
}

// An emptied slot has kind 0, which the update and the event handler skip. Since the slot does not
// own its list and marker, it has to be cleared before either is destroyed while the screen still
// updates.
void HudLayout::ClearScrollIndicator(int index)
{
    if (index >= 0 && index < kHudScrollIndicatorCount)
        m_aScrollIndicators[index] = HudScrollIndicator{};
}

void HudLayout::SetOwnerData(uint64_t value)
{
    m_uOwnerData = value;
    // A flag of its own lets 0 be a valid owner value.
    m_bHasOwnerData = true;
}

// Also true for a window at rest in its dock, not just for one that is sliding.
bool HudLayout::IsDockMoving() const
{
    return m_iAnimState == kAnimDocking || m_iAnimState == kAnimDocked || m_iAnimState == kAnimUndocking;
}

// Sets where Undock slides the window to. DockAt and DockBeside overwrite it when they start from
// the idle state.
void HudLayout::SetDockReturnPosition(float x, float y)
{
    m_vDockReturn = Vector2{x, y};
}

// Per-frame update -----------------------------------------------------------------

bool HudLayout::Update(float dt)
{
    GUIObject* root = GetRootObject();
    for (HudScrollIndicator& indicator : m_aScrollIndicators)
        UpdateScrollIndicator(indicator, dt);
    // False without a root as well, so the animation states below then stay as they are.
    const bool animIdle = root != nullptr && !root->IsObjectAnimPlaying();
    switch (m_iAnimState) {
    case kAnimIn:
    case kAnimHide:
        // A hidden screen goes back to idle but is not closed, and its input stays off as
        // PlayHideAnim left it.
        if (animIdle)
            m_iAnimState = kAnimIdle;
        break;
    case kAnimClose:
        // The closed flag waits for the animation, so the screen remains until it has faded. The
        // flag is returned in the same call.
        if (animIdle) {
            m_iAnimState = kAnimIdle;
            m_bClosed = true;
        }
        break;
    case kAnimHideQueued:
    case kAnimCloseQueued:
        // The in animation has ended, so the stored one starts and the state moves on to the
        // playing one. A later update then finds that animation finished and goes through the
        // cases above.
        if (animIdle) {
            m_iAnimState = m_iAnimState == kAnimHideQueued ? kAnimHide : kAnimClose;
            root->PlayObjectAnim(m_szPendingAnim);
        }
        break;
    case kAnimDocking:
        // One step a frame. After arrival the window stays docked until Undock or a DockAt with an
        // index moves it on.
        if (root != nullptr && SlideRootTowards(root, m_vDockTarget))
            m_iAnimState = kAnimDocked;
        break;
    case kAnimUndocking:
        if (root != nullptr && SlideRootTowards(root, m_vDockReturn))
            m_iAnimState = kAnimIdle;
        break;
    default:
        break;
    }
    return m_bClosed;
}

// Places the marker along its list according to the scroll offset, then draws and fades it.
// OnGUIEvent only sets alpha and fading; the visible change happens here, once per update.
void HudLayout::UpdateScrollIndicator(HudScrollIndicator& indicator, float dt)
{
    if (indicator.kind == 0 || indicator.list == nullptr || indicator.indicator == nullptr)
        return;
    GUIContentView* content = indicator.list->GetContentView();
    if (content != nullptr) {
        Vector2 min;
        Vector2 max;
        content->GetLimits(min, max);
        Vector2 position;
        content->GetPosition(position);
        const bool vertical = indicator.kind == 2;
        const float span = vertical ? max.y - min.y : max.x - min.x;
        const float offset = vertical ? position.y - min.y : position.x - min.x;
        // The offset as a share from 0 to 1. The clamp holds the marker inside the list when the
        // content is pulled past its limits, and content without room to scroll gives 0 in place
        // of a division by zero.
        const float t = span > 0.0f ? std::fmin(std::fmax(offset / span, 0.0f), 1.0f) : 0.0f;
        Vector2 at;
        indicator.indicator->GetPosition(at);
        // Moves one axis and keeps the other as read. With limits 0 to 400 and position 100, t is
        // 0.25; in a list of height 200 a marker of height 40 goes to y = -40, while the same
        // sizes across give x = 40.
        if (vertical)
            at.y = -t * (indicator.list->GetHeight() - indicator.indicator->GetHeight());
        else
            at.x = t * (indicator.list->GetWidth() - indicator.indicator->GetWidth());
        indicator.indicator->SetPosition(at);
    }
    // Drawn before the fade step, so a change of alpha shows one update later. The step that
    // reaches 0 ends the fading, and the next update draws that 0.
    indicator.indicator->SetMasterAlpha(indicator.alpha * kIndicatorDrawAlpha);
    if (indicator.fading) {
        indicator.alpha -= kIndicatorFadePerSecond * dt;
        if (indicator.alpha <= 0.0f) {
            indicator.alpha = 0.0f;
            indicator.fading = false;
        }
    }
}

// Animations -------------------------------------------------------------------------

void HudLayout::SetPendingAnim(const char* name)
{
    // Copied, so the caller's string need not outlive the wait. There is one place: a later name
    // replaces the earlier one, and a name longer than 127 characters is cut.
    std::snprintf(m_szPendingAnim, sizeof m_szPendingAnim, "%s", name);
}

// The state becomes kAnimIn even when there is no name to play; with a root that plays nothing,
// the next Update sets it back to idle.
void HudLayout::PlayInAnim(const char* name)
{
    GUIObject* root = GetRootObject();
    if (name != nullptr && root != nullptr)
        root->PlayObjectAnim(name);
    m_iAnimState = kAnimIn;
}

void HudLayout::PlayHideAnim(const char* name)
{
    if (m_iAnimState == kAnimHide)
        return;
    // Input goes off at once, also when the animation itself has to wait.
    m_bInputEnabled = false;
    GUIObject* root = GetRootObject();
    if (name != nullptr && root != nullptr)
        PlayOrQueue(root, name, kAnimHide, kAnimHideQueued);
}

void HudLayout::PlayOrQueue(GUIObject* root, const char* name, int playing, int queued)
{
    // Behind a running in animation the out animation waits its turn.
    if (m_iAnimState == kAnimIn) {
        SetPendingAnim(name);
        m_iAnimState = queued;
    } else {
        // Outside kAnimIn the new state simply replaces the old one, so a docking slide, for
        // example, stops where it is.
        root->PlayObjectAnim(name);
        m_iAnimState = playing;
    }
}

// Starts the closing, which Update completes: the closed flag is set there when the animation has
// ended. A repeated call during the animation returns early, so OnClosing is not run again by it.
void HudLayout::PlayCloseAnim(const char* name)
{
    if (m_iAnimState == kAnimClose)
        return;
    m_bInputEnabled = false;
    // Runs before the mini view is turned off and before the animation starts, so an override
    // still finds the screen as it was.
    OnClosing();
    GUIObject* root = GetRootObject();
    if (name == nullptr || root == nullptr)
        return;
    // GetMiniView returns a plain GUIObject, so the cast also covers a screen with none or with
    // another kind of object.
    if (GUIMiniView* miniView = dynamic_cast<GUIMiniView*>(GetMiniView()))
        miniView->SetActive(false);
    PlayOrQueue(root, name, kAnimClose, kAnimCloseQueued);
}

// With mode 1 IsClosed stays false until the fade has ended; otherwise it is true on return.
void HudLayout::Close(int mode)
{
    if (mode == 1)
        PlayCloseAnim("AlphaOutAnim");
    else
        CloseNow();
}

// Drops a running or queued animation state and marks the screen closed for the next update.
// Unlike PlayCloseAnim it does not call OnClosing.
void HudLayout::CloseNow()
{
    m_bInputEnabled = false;
    m_iAnimState = kAnimIdle;
    m_bClosed = true;
}

// The state stays idle while this plays, so a hide or close that follows starts at once and is not
// queued behind it.
void HudLayout::PlayAnimIfIdle(const char* name)
{
    GUIObject* root = GetRootObject();
    if (m_iAnimState == kAnimIdle && root != nullptr)
        root->PlayObjectAnim(name);
}

void HudLayout::PlayChildAnimIfIdle(const char* name)
{
    if (m_iAnimState != kAnimIdle)
        return;
    if (GUIObject* frame = GetFrameObject())
        frame->PlayObjectAnim(name);
}

// Window order and highlight ------------------------------------------------------------

void HudLayout::BringToTop()
{
    if (g_pHudLayoutManager != nullptr) {
        // A window already on top keeps its layer and its owner data is not read again.
        if (m_bOnTop) {
            g_pHudLayoutManager->DisableWindowInput();
        } else {
            g_pHudLayoutManager->DeactivateWindows();
            // Set after DeactivateWindows, as in RegisterAsWindow, so this window ends up marked
            // as on top whatever that call does to the flags.
            m_bOnTop = true;
            g_pHudLayoutManager->MoveWindowToTop(GetRootObject(), this);
            RefreshOwnerData();
        }
    }
    // Done in both cases, and without a layout manager too; a screen that has no focus object is
    // skipped.
    if (GUIObject* focus = GetFocusObject())
        focus->SetCanDrag(true);
    if (GUIObject* focus = GetFocusObject2())
        focus->SetCanDrag(true);
}

// A ride information screen may handle the highlight itself: when OnHighlight answers true,
// neither the animation nor the raising follows. The base answers false, so others take the common
// way.
void HudLayout::Highlight()
{
    if (m_iTypeId == kLayoutInfoRide && OnHighlight(0, 0))
        return;
    PlayChildAnimIfIdle("Highlight");
    BringToTop();
}

// Passes the arguments on and raises the window, without the animation that Highlight plays.
void HudLayout::HighlightWithArgs(int a, int b)
{
    if (m_iTypeId == kLayoutInfoRide && OnHighlight(a, b))
        return;
    BringToTop();
}

// Plays the animation and leaves the window order alone.
void HudLayout::PlayHighlight()
{
    if (m_iTypeId == kLayoutInfoRide && OnHighlight(0, 0))
        return;
    PlayChildAnimIfIdle("Highlight");
}

// Docking ----------------------------------------------------------------------------------

bool HudLayout::SlideRootTowards(GUIObject* root, const Vector2& target)
{
    // Half the remaining way each frame, whatever the frame time; the last
    // unit snaps.
    const Vector2 at = HudGetScreenPosition(root);
    // From 100 towards 0 the steps are 50, 25, 12.5, 6.25, 3.125 and 1.56; the last is within one
    // whole unit, so the sixth frame lands on 0.
    const Vector2 next{at.x + (target.x - at.x) * 0.5f, at.y + (target.y - at.y) * 0.5f};
    // Halving alone approaches the target without a clear end, and the docking states would drag
    // on. Comparing whole units ends the slide, and the exact target is then set.
    const bool arrived = std::abs(static_cast<int>(next.x) - static_cast<int>(target.x)) <= 1 &&
                         std::abs(static_cast<int>(next.y) - static_cast<int>(target.y)) <= 1;
    const Vector2& placed = arrived ? target : next;
    HudSetScreenPosition(root, placed.x, placed.y);
    return arrived;
}

// The difference top - own tells how many layers this window lies below the top one, 0 for the top
// window itself; callers use it as the docking step. On false neither value has been written.
bool HudLayout::DockLayers(int& top, int& own)
{
    GUIObject* root = GetRootObject();
    if (root == nullptr || g_pHudLayoutManager == nullptr)
        return false;
    HudLayout* topWindow = g_pHudLayoutManager->FindTopWindow();
    GUIObject* topRoot = topWindow != nullptr ? topWindow->GetRootObject() : nullptr;
    if (topRoot == nullptr)
        return false;
    top = HudGetLayer(topRoot);
    own = HudGetLayer(root);
    return true;
}

void HudLayout::Undock()
{
    // Works in the middle of the slide too, which then turns back towards the return position.
    // Other states are left alone.
    if (m_iAnimState == kAnimDocking || m_iAnimState == kAnimDocked)
        m_iAnimState = kAnimUndocking;
}

void HudLayout::DockAt(int index)
{
    // An idle window docks with any index, a docked one moves only for a real index, and a window
    // that is sliding or animating ignores the call.
    if (!(m_iAnimState == kAnimIdle || (index != -1 && m_iAnimState == kAnimDocked)))
        return;
    int top = 0;
    int own = 0;
    if (!DockLayers(top, own))
        return;
    GUIObject* root = GetRootObject();
    // Saved from idle only: a docked window stands at its dock, and saving that would lose the
    // place to which Undock returns it.
    if (m_iAnimState == kAnimIdle)
        m_vDockReturn = HudGetScreenPosition(root);
    int n = top - own;
    if (index != -1) {
        // With index 2 and three information windows the limit is 6 - 2 + 3 = 7, so a window 7 or
        // more layers down moves up one step in the count.
        const int limit = 6 - index + g_pHudLayoutManager->GetInfoWindowCount();
        if (n >= limit)
            n -= 1;
    }
    SlideToDock(root, n, EditorHudExists() ? 20.0f : -10.0f);
}

void HudLayout::SlideToDock(GUIObject* root, int n, float top)
{
    // Beside the left bar, the n-th step of 20 units down from the top given.
    const float s = HudGUIScale();
    // Positions are centres, so adding half the width puts the left edge at 104 units.
    m_vDockTarget.x = 104.0f * s + root->GetWidth() / 2.0f * s;
    // At scale 1, with height 200 and top -10, step 0 gives -10 - 90 = -100 and step 3 gives -40.
    // Half the height is taken off so that windows of different heights line up by an edge and not
    // by their centres.
    m_vDockTarget.y = top * s - (root->GetHeight() / 2.0f - 10.0f) * s + static_cast<float>(n) * 20.0f * s;
    m_iAnimState = kAnimDocking;
}

// Like DockAt without an index, but tool screens do not count as steps. It starts from the idle
// state alone, so the return position saved here is always the undocked one.
void HudLayout::DockBeside()
{
    if (m_iAnimState != kAnimIdle)
        return;
    int top = 0;
    int own = 0;
    if (!DockLayers(top, own))
        return;
    GUIObject* root = GetRootObject();
    m_vDockReturn = HudGetScreenPosition(root);
    int n = top - own;
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
        HudLayout* other = g_pHudLayoutManager->GetLayout(slot);
        if (other == nullptr)
            continue;
        // A tool screen on this window's layer or above adds to top - own without taking a step in
        // the stack, so each is taken off again: 5 layers down with two tool screens gives step 3.
        for (int type : kToolScreenTypes)
            if (other->GetTypeId() == type && HudGetLayer(other->GetRootObject()) >= own)
                --n;
    }
    SlideToDock(root, n, EditorHudExists() ? 40.0f : 10.0f);
}

// Placement ------------------------------------------------------------------------------------

void HudLayout::PlaceInfoWindow()
{
    GUIObject* root = GetRootObject();
    if (root == nullptr || g_pHudLayoutManager == nullptr)
        return;
    const float s = HudGUIScale();
    const Vector2 centre = HudGetScreenPosition(root);
    const float w = root->GetWidth() * s;
    const float h = root->GetHeight() * s;
    // Starts at the left edge, 18 units in from the edge at + h / 2: 16 for the strip being tested
    // and 2 as a gap. With centre y 0, height 100 and scale 1 that is y = 32.
    Vector2 probe{centre.x - w / 2.0f, centre.y + h / 2.0f - 16.0f * s - 2.0f * s};
    // The limit ends the search even when each new place is covered again; the window then stays
    // at the last one tried.
    for (int attempt = 0; attempt < kInfoWindowPlaceTries; ++attempt) {
        const float answer = g_pHudLayoutManager->FindOverlapBelow(root, w, 16.0f * s, probe);
        if (answer == kNoOverlap)
            return;   // a further try with the same probe gives the same answer
        // The answer becomes the window's edge, and half the height turns it into a centre: answer
        // 20 with height 100 at scale 1 gives y = -30, and the next probe starts at -32.
        const float y = answer - root->GetHeight() / 2.0f * s;
        HudSetScreenPosition(root, centre.x, y);
        probe = Vector2{centre.x, y - 2.0f * s};
    }
}

// GUI events -----------------------------------------------------------------------------------

void HudLayout::OnGUIEvent(GUIObject* object, int eventType)
{
    // Returns nothing to tell the caller, so an override that calls the base first goes on after
    // this and has to check the state itself.
    if (m_bClosed || !m_bInputEnabled)
        return;
    // The object must be this window's own root, so a drag that ends on another object does not
    // move the window.
    if (m_bIsWindow && eventType == kGUIEventDragEnded && object != nullptr && object == GetRootObject() &&
        g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->KeepWindowOnScreen(object);
    for (HudScrollIndicator& indicator : m_aScrollIndicators) {
        // The comparison relies on the order of the event codes: those handled below must not lie
        // above kGUIEventScrollEnded, or they would be skipped here.
        if (indicator.kind == 0 || indicator.list == nullptr || eventType > kGUIEventScrollEnded)
            continue;
        // Scroll events are matched by the list's content view, not by the list object.
        if (object == nullptr || indicator.list->GetContentView() != object)
            continue;
        switch (eventType) {
        case kGUIEventTouchEnter:
        case kGUIEventTouchLeave:
        case kGUIEventReleased:
        case kGUIEventScrollEnded: indicator.fading = true; break;
        case kGUIEventListShown:
        case kGUIEventPressed:
        case kGUIEventScrolling:
            // Full strength at once, and a running fade is cancelled, so the marker stays visible
            // until one of the events above starts the fade again.
            indicator.alpha = 1.0f;
            indicator.fading = false;
            break;
        default: break;
        }
    }
}
