// The park view overlay.
//
// Sections: life; touches and pinch; keys, wheel and the right button; the
// frame; the overlays.
#include "hud/huds/Hud3DView.h"

#include <cmath>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudFloatingInfo.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudPersonTrails.h"

// Set by the constructor and cleared by the destructor, so it is null whenever no park view exists
// and has to be tested before use.
Hud3DView* g_pHud3DView = nullptr;

namespace {
constexpr int kMainView = 0;
constexpr float kRefusalSeconds = 2.0f;    // a refused removal's reason stays this long

// 1 positive, 0 negative, 2 zero: how the fling compares a component with its start sign.
int SignOf(float value)
{
    // Zero has a value of its own so that a component which has come exactly to rest differs from
    // both possible start signs, 1 and 0.
    return value > 0.0f ? 1 : value < 0.0f ? 0 : 2;
}

int TouchCount()
{
    // Without an engine the count is 0, so a move neither pinches nor drags and the end of a touch
    // clears m_bTouchActive.
    return g_pEngine != nullptr ? g_pEngine->TouchGetCount() : 0;
}

bool KeyDown(int key)
{
    return g_pEngine != nullptr && g_pEngine->IsKeyDown(key);
}
} // namespace

// Life -----------------------------------------------------------------------------------------------

Hud3DView::Hud3DView()
    : m_pTrails(std::make_unique<HudPersonTrails>()), m_pFloating(std::make_unique<HudFloatingInfo>())
{
    g_pHud3DView = this;
}

Hud3DView::~Hud3DView()
{
    // The test keeps the pointer of a newer view that may have registered itself meanwhile. It is
    // cleared before the two helpers go, so nothing can reach a half-destroyed view through it.
    if (g_pHud3DView == this)
        g_pHud3DView = nullptr;
    m_pTrails.reset();
    m_pFloating.reset();
}

// Halts the motion but does not tell the game that the drag is over: m_bViewDragActive stays as it
// was, and the caller runs EndViewDrag where that is due. Clearing m_vLastDelta also matters,
// because OnTouchEnded would otherwise start a new fling from an older move.
void Hud3DView::StopFling()
{
    m_vVelocity = Vector2{0.0f, 0.0f};
    m_vLastDelta = Vector2{0.0f, 0.0f};
    m_vDeceleration = Vector2{0.0f, 0.0f};
}

// Shared by a finger lifted without a fling, a fling that has run out and the released right
// button. The flag is cleared even without a game manager, so the next move opens a fresh drag.
void Hud3DView::EndViewDrag()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->ViewDragEnd(kMainView, 0.0f);
    m_bViewDragActive = false;
}

// Touches and pinch ------------------------------------------------------------------------------------

void Hud3DView::OnTouchBegan(int slot, const Vector2& position)
{
    // In each input handler both helpers get the event before any early return, so they also see
    // input that the view itself ignores.
    m_pTrails->OnTouchBegan(slot, position);
    m_pFloating->OnTouchBegan(slot, position);
    StopFling();
    if (HudPointerInterface())
        return;
    // A finger that lands on a moving view stops it: that is no tap.
    if (m_bViewDragActive && g_pHudGame != nullptr)
        g_pHudGame->SetPressed(false);
    m_bOneFinger = false;
    m_bTouchActive = true;
    // Only a lone finger may drag. A second one makes the count 2 and leaves m_bOneFinger false,
    // so lifting a finger after a pinch starts no fling.
    if (TouchCount() == 1) {
        m_bOneFinger = true;
        m_vLastTouch = position;
    }
}

void Hud3DView::OnTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    m_pTrails->OnTouchMoved(slot, from, to);
    m_pFloating->OnTouchMoved(slot, from, to);
    if (!m_bTouchActive || g_pGameManager == nullptr)
        return;
    // The drag is opened by the first move, not by the touch, so a plain tap never begins one.
    // After a pinch has closed the drag, the remaining finger reopens it here.
    if (!m_bViewDragActive) {
        g_pGameManager->ViewDragBegin(kMainView);
        m_bViewDragActive = true;
    }
    const int touches = TouchCount();
    if (touches == 2 && m_bPinchZoomEnabled) {
        Vector2 other{0.0f, 0.0f};
        if (g_pEngine != nullptr)
            g_pEngine->TouchGetOtherTouch(&other, slot);
        if (g_pGameManager->ViewPinch(kMainView, to.x, to.y, other.x, other.y, HudScreenWidth(), HudScreenHeight(),
                                      HudGUIScale()))
            m_bPinchZoomed = true;
    } else if (touches == 1 && m_bOneFinger && m_bDragScrollEnabled) {
        m_vLastDelta = Vector2{to.x - from.x, to.y - from.y};
        // The game gets whole steps, a move of 2.7 counting as 2, while m_vLastDelta keeps the
        // fraction for the fling test.
        g_pGameManager->ViewDragBy(kMainView, std::trunc(m_vLastDelta.x), std::trunc(m_vLastDelta.y), 1, 0.0f);
        m_vLastTouch = to;
    }
}

void Hud3DView::OnTouchEnded(int slot, const Vector2& position)
{
    m_pTrails->OnTouchEnded(slot, position);
    m_pFloating->OnTouchEnded(slot, position);
    // The game is told of the end of a pinch only if ViewPinch reported a zoom, and once per
    // pinch, since the flag is cleared here.
    if (m_bPinchZoomed) {
        if (g_pGameManager != nullptr)
            g_pGameManager->ViewPinchEnd(kMainView);
        m_bPinchZoomed = false;
    }
    if (m_bOneFinger) {
        // The length of the last move alone decides, not that of the whole drag. A tap has a last
        // delta of zero, so it never flings.
        if (std::hypot(m_vLastDelta.x, m_vLastDelta.y) > kFlingMinimum) {
            m_vVelocity = m_vLastDelta;
            // The braking is the start velocity reversed, per second, so each fling lasts about
            // one second whatever its speed. A start of 12 with frames of 0.25 s runs 12, 9, 6, 3
            // and then 0.
            m_vDeceleration = Vector2{-m_vVelocity.x, -m_vVelocity.y};
            m_iSignX = m_vVelocity.x > 0.0f ? 1 : 0;
            m_iSignY = m_vVelocity.y > 0.0f ? 1 : 0;
        } else {
            StopFling();
        }
    }
    if (TouchCount() == 0)
        m_bTouchActive = false;
    // With a fling under way the drag stays open, because Update moves the view only while
    // m_bViewDragActive is set, and closes it when the fling has run out.
    if (m_vVelocity.x == 0.0f && m_vVelocity.y == 0.0f && m_bViewDragActive)
        EndViewDrag();
    // A finger that stays down after a pinch goes on dragging from here.
    m_bOneFinger = true;
    m_vLastTouch = position;
}

// Keys, wheel and the right button ------------------------------------------------------------------------

void Hud3DView::OnKeyDown(int key, int extra)
{
    m_pTrails->OnKeyDown(key, extra);
    m_pFloating->OnKeyDown(key, extra);
    if (g_pHudManager == nullptr || g_pGameManager == nullptr)
        return;
    if (g_pHudManager->IsShortcutPressed(key, kShortcutZoomOut))
        g_pGameManager->ZoomOut(kMainView);
    if (g_pHudManager->IsShortcutPressed(key, kShortcutZoomIn))
        g_pGameManager->ZoomIn(kMainView);
}

void Hud3DView::OnKeyUp(int key, int extra)
{
    m_pTrails->OnKeyUp(key, extra);
    m_pFloating->OnKeyUp(key, extra);
}

void Hud3DView::OnScrollWheel(float dx, float dy)
{
    m_pTrails->OnScrollWheel(dx, dy);
    m_pFloating->OnScrollWheel(dx, dy);
    if (g_pGameManager == nullptr)
        return;
    // The wheel over a screen is the screen's.
    const Vector2 pointer = g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : Vector2{0.0f, 0.0f};
    if (g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsPointOverLayout(pointer))
        return;
    // A purely sideways turn, with dy at 0, does not zoom; dx goes to the helpers only.
    if (dy > 0.0f)
        g_pGameManager->ZoomIn(kMainView);
    else if (dy < 0.0f)
        g_pGameManager->ZoomOut(kMainView);
}

// Holding the right button is the pointer interface's way to drag the view; Update then calls
// DragWithPointer each frame until the release. The press also drops any countdown left from an
// earlier release.
void Hud3DView::OnSecondaryButtonDown()
{
    m_pTrails->OnSecondaryButtonDown();
    m_pFloating->OnSecondaryButtonDown();
    if (!HudPointerInterface())
        return;
    StopFling();
    m_bTouchActive = true;
    m_bButtonHeld = true;
    m_bButtonDown = true;
    m_bMoved = false;
    m_iReleaseCountdown = 0;
    m_bReleaseCounting = false;
    const Vector2 pointer = g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : Vector2{0.0f, 0.0f};
    m_vLastPointer = pointer;
    // Kept apart from m_vLastPointer, which follows the drag, so that the release can put the
    // pointer back here.
    m_vDownPointer = pointer;
    m_bOneFinger = true;
    m_vLastTouch = pointer;
    if (g_pGameManager != nullptr)
        g_pGameManager->ViewDragBegin(kMainView);
    m_bViewDragActive = true;
}

void Hud3DView::OnSecondaryButtonUp()
{
    m_pTrails->OnSecondaryButtonUp();
    m_pFloating->OnSecondaryButtonUp();
    if (!HudPointerInterface())
        return;
    m_bTouchActive = false;
    m_bButtonHeld = false;
    m_bMoved = false;
    m_bButtonDown = true;
    // m_bButtonDown outlives the release: the next two Updates count 2 down to 1 and 0, and the
    // third clears it.
    m_iReleaseCountdown = 2;
    m_bReleaseCounting = true;
    EndViewDrag();
    // The pointer stays where the drag began.
    if (g_pEngine != nullptr)
        g_pEngine->SetPointerPosition(m_vDownPointer);
}

void Hud3DView::OnGUIEvent(GUIObject* object, int eventType)
{
    m_pTrails->OnGUIEvent(object, eventType);
    m_pFloating->OnGUIEvent(object, eventType);
}

// The frame -----------------------------------------------------------------------------------------------

bool Hud3DView::Update(float dt)
{
    m_fTime += dt;
    if (m_bReleaseCounting) {
        if (m_iReleaseCountdown <= 0) {
            m_bButtonDown = false;
            m_bReleaseCounting = false;
            m_iReleaseCountdown = 0;
        } else {
            --m_iReleaseCountdown;
        }
    }
    m_pFloating->Update(dt);
    if (m_bViewDragActive && (m_vVelocity.x != 0.0f || m_vVelocity.y != 0.0f) && g_pGameManager != nullptr) {
        // The velocity is a distance per frame and is not scaled by dt; only the braking below is.
        // The fourth argument is 0 here and 1 for a drag with the finger or button held.
        g_pGameManager->ViewDragBy(kMainView, std::trunc(m_vVelocity.x), std::trunc(m_vVelocity.y), 0, 0.0f);
        m_vVelocity.x += m_vDeceleration.x * dt;
        m_vVelocity.y += m_vDeceleration.y * dt;
        // The fling ends when both components have left their start sign. In a fling of (12, 0)
        // the start signs are 1 and 0; y is zero, reads as 2 and so counts as finished from the
        // start, leaving x to decide. A long frame that overshoots to -6 also ends it, before that
        // value moves the view.
        if (SignOf(m_vVelocity.x) != m_iSignX && SignOf(m_vVelocity.y) != m_iSignY) {
            StopFling();
            EndViewDrag();
        }
    }
    // The touch interface needs only the fling above; what follows polls the pointer and keys.
    if (!HudPointerInterface())
        return false;
    if (m_bButtonHeld)
        DragWithPointer();
    else
        ScrollWithKeys();
    return false;
}

void Hud3DView::DragWithPointer()
{
    if (g_pEngine == nullptr || g_pGameManager == nullptr)
        return;
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    const Vector2 moved{pointer.x - m_vLastPointer.x, pointer.y - m_vLastPointer.y};
    if (moved.x != 0.0f || moved.y != 0.0f) {
        // Touch input is switched on by real movement during the drag, and off again by
        // ScrollWithKeys once the button is up.
        if (g_pHudManager != nullptr)
            g_pHudManager->SetTouchInputEnabled(true);
        m_bMoved = true;
    }
    const float width = HudScreenWidth();
    const float height = HudScreenHeight();
    if (pointer.x > kEdgeScrollBorder && pointer.x < width - kEdgeScrollBorder && pointer.y > kEdgeScrollBorder &&
        pointer.y < height - kEdgeScrollBorder) {
        // The park moves with the pointer, at the pace of the scroll speed
        // option (its default keeps the park under the pointer); the
        // reverse option turns it against the pointer.
        const float pace = static_cast<float>(g_pGameManager->GetViewScrollSpeed() + kScrollSpeedShownOffset) /
                           static_cast<float>(kScrollSpeedDefaultShown);
        const float sign = g_pGameManager->IsReverseRightMouseOn() ? -1.0f : 1.0f;
        if (moved.x != 0.0f || moved.y != 0.0f)
            g_pGameManager->ViewDragBy(kMainView, moved.x * pace * sign, moved.y * pace * sign, 1, 0.0f);
        m_vLastPointer = pointer;
    } else {
        // Back to the middle, so that a drag never runs out at an edge.
        const Vector2 centre{width / 2.0f, height / 2.0f};
        g_pEngine->SetPointerPosition(centre);
        // The centre becomes the reference for the next frame. Without this, a pointer put back
        // from 998 to 500 would look like a drag of -498.
        m_vLastPointer = centre;
    }
}

// Runs each frame in the pointer interface while the right button is up. Keys and screen edges add
// up in dx and dy, and opposite directions cancel out.
void Hud3DView::ScrollWithKeys()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetTouchInputEnabled(false);
    if (g_pEngine == nullptr || g_pGameManager == nullptr)
        return;
    // The numbers are how far the park moves: left shows more of the park's
    // left side, so the park moves right.
    int dx = (KeyDown(kEngineKeyLeft) ? 1 : 0) - (KeyDown(kEngineKeyRight) ? 1 : 0);
    int dy = (KeyDown(kEngineKeyDown) ? 1 : 0) - (KeyDown(kEngineKeyUp) ? 1 : 0);
    // The screen edges scroll only in full screen; in a window the keys alone do.
    if (!g_pEngine->GetConfig()->bWindowed) {
        const Vector2 pointer = g_pEngine->GetPointerPosition();
        if (pointer.x <= kEdgeScrollBorder)
            ++dx;
        if (pointer.x >= HudScreenWidth() - kEdgeScrollBorder)
            --dx;
        if (pointer.y <= kEdgeScrollBorder)
            ++dy;
        if (pointer.y >= HudScreenHeight() - kEdgeScrollBorder)
            --dy;
    }
    if (dx == 0 && dy == 0)
        return;
    const float step = static_cast<float>(g_pGameManager->GetViewScrollSpeed() + kScrollSpeedShownOffset);
    // With a step of 5, the left key gives 5, and the left key with the pointer at the left edge
    // gives 10. The distance is per call and does not depend on the frame time.
    g_pGameManager->ViewScrollBy(kMainView, static_cast<float>(dx) * step, static_cast<float>(dy) * step);
}

// The overlays ---------------------------------------------------------------------------------------------

void Hud3DView::DrawOverlays()
{
    // Only the trails are drawn from here; m_pFloating gets its time step in Update instead.
    m_pTrails->Draw();
}

// Runs the command on the thing and shows its outcome: a refusal becomes a timed warning with the
// game's reason, a success a floating cost at the position the result names, not at the pointer.
// No result shows nothing.
void Hud3DView::RemoveThing(const ThingRecord& thing, const Vector2& pointer)
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    const ObjectCommandResult* result = g_pGameManager->RunObjectCommand(thing, 0);
    if (result == nullptr)
        return;
    if (result->status == kObjectCommandFailed) {
        char text[kHudTextBufferSize];
        GetGameErrorText(text, sizeof text, result->errorCode, result->errorText);
        g_pHudManager->SetLastTouchPosition(pointer);
        g_pHudManager->ShowWarning(text, kRefusalSeconds);
        return;
    }
    ShowFloatingCost(result->cost, result->x, result->y, result->z);
}

void Hud3DView::ShowFloatingCost(int32_t amount, int32_t x, int32_t y, int32_t z)
{
    m_pFloating->ShowCost(amount, x, y, z);
}

void Hud3DView::ShowFloatingMoney(int32_t amount, int32_t x, int32_t y, int32_t z)
{
    m_pFloating->ShowMoney(amount, x, y, z);
}

// This and the trail calls below pass straight on to m_pTrails, which lives from the constructor
// to the destructor and so needs no null test.
void Hud3DView::StartPersonTrail(int person)
{
    m_pTrails->StartTrail(person);
}

void Hud3DView::StopPersonTrail()
{
    m_pTrails->StopTrail();
}

void Hud3DView::ClearPersonTrail()
{
    m_pTrails->Clear();
}

bool Hud3DView::TrailCanStepBack() const
{
    return m_pTrails->HasPrevious();
}

bool Hud3DView::TrailCanStepForward() const
{
    return m_pTrails->HasNext();
}

void Hud3DView::TrailStepBack()
{
    m_pTrails->SelectPrevious();
}

void Hud3DView::TrailStepForward()
{
    m_pTrails->SelectNext();
}

void Hud3DView::TrailFollowPerson()
{
    m_pTrails->BackToPerson();
}

bool Hud3DView::IsOverTrailMarker(const Vector2& point) const
{
    return m_pTrails->IsOverMarker(point);
}
