// The construction tools' links to the HUD around them.
#include "screens/common/ToolLinks.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudTutorialManager.h"
#include "screens/construction/HudScenery.h"

// The brackets count against capacity: a text "Free" gives "(Free)", which needs 7 bytes with its
// terminator. In a smaller buffer the end is cut, so the closing bracket is the first to go.
void ToolParenthesised(char* buffer, size_t capacity, const char* key)
{
    std::snprintf(buffer, capacity, "(%s)", HudText(key));
}

int ToolViewRotation()
{
    return g_pGameManager != nullptr ? g_pGameManager->GetViewportRotation(kToolMainView) : 0;
}

bool ToolPointOverScreen(const Vector2& point)
{
    return g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsPointOverLayout(point);
}

Vector2 ToolPointerPosition()
{
    return g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : Vector2{0.0f, 0.0f};
}

bool ToolKeyDown(int key)
{
    return g_pEngine != nullptr && g_pEngine->IsKeyDown(key);
}

// Tools ------------------------------------------------------------------------------------------------

void ToolEndRide()
{
    // The in-game HUD is asked first and the editor only when there is none, so one call never
    // closes the ride tool in both. The path and scenery endings and ParkView choose in the same
    // order.
    if (g_pHudGame != nullptr)
        g_pHudGame->CloseRide();
    else if (g_pHudEditor != nullptr)
        g_pHudEditor->CloseRideHud();
}

void ToolEndPath()
{
    if (g_pHudGame != nullptr)
        g_pHudGame->ClosePath();
    else if (g_pHudEditor != nullptr)
        g_pHudEditor->ClosePathHud();
}

void ToolEndScenery()
{
    if (g_pHudGame != nullptr)
        g_pHudGame->CloseScenery();
    else if (g_pHudEditor != nullptr)
        g_pHudEditor->CloseSceneryHud();
}

// Opens scenery through the in-game HUD alone; with only an editor HUD present the call does
// nothing.
void ToolOpenScenery()
{
    if (g_pHudGame != nullptr)
        g_pHudGame->OpenScenery();
}

bool ToolSceneryActive()
{
    return g_pHudScenery != nullptr;
}

void ToolOpenRideInfo(ThingRef ride)
{
    // Two values stand for no ride here, kThingRefNone and 0, and neither may reach a HUD as a
    // ride to look up.
    if (ride == kThingRefNone || ride == 0)
        return;
    // Only the code is filled in here. The record lives on this stack frame, so the pointer handed
    // to the HUD is good only until the call returns.
    ThingRecord thing;
    thing.code = ride;
    if (g_pHudGame != nullptr)
        g_pHudGame->OpenRideInfoById(&thing);
    else if (g_pHudEditor != nullptr)
        g_pHudEditor->OpenRideInfoWindow(&thing);
}

void ToolDockInfoWindows()
{
    if (g_pHudLayoutManager == nullptr || g_pHudManager == nullptr)
        return;
    // Mode 0 means no tool is active. The mode is read at the moment of the call, so a caller that
    // ends a tool must do so first, as ToolWindowCancel does; called earlier, this would still see
    // the old tool and dock the windows.
    if (g_pHudManager->GetToolMode() != 0)
        g_pHudLayoutManager->DockInfoWindows(-1);
    else
        g_pHudLayoutManager->UndockInfoWindows();
}

void ToolCloseLayout(int type)
{
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->CloseType(type);
}

bool ToolLayoutOpen(int type)
{
    return g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsTypeOpen(type);
}

// The park view ----------------------------------------------------------------------------------------

namespace {
// The park view overlay of the HUD that runs the tools, if any.
Hud3DView* ParkView()
{
    if (g_pHudGame != nullptr)
        return g_pHudGame->GetView();
    return g_pHudEditor != nullptr ? g_pHudEditor->GetView() : nullptr;
}
} // namespace

void ToolShowFloatingCost(int64_t amount, int32_t x, int32_t y, int32_t z)
{
    // An amount of 0 or the undefined value floats no text, so a caller can pass a cost on without
    // testing it first.
    if (Hud3DView* view = ParkView(); view != nullptr && ToolMoneySet(amount))
        view->ShowFloatingCost(static_cast<int32_t>(amount), x, y, z);
}

bool ToolViewDragScrollOn()
{
    // Without a park view this answers true, unlike the two mouse reads below, which answer false.
    const Hud3DView* view = ParkView();
    return view == nullptr || view->IsDragScrollEnabled();
}

void ToolSetViewDragging(bool on)
{
    // Scrolling and pinch zoom are switched as a pair, while ToolViewDragScrollOn reports the
    // scrolling alone. A tool that switches them off has to switch them on again itself.
    if (Hud3DView* view = ParkView()) {
        view->SetDragScrollEnabled(on);
        view->SetPinchZoomEnabled(on);
    }
}

bool ToolViewMouseDragged()
{
    const Hud3DView* view = ParkView();
    return view != nullptr && view->IsMouseDragged();
}

bool ToolViewMouseHeld()
{
    const Hud3DView* view = ParkView();
    return view != nullptr && view->IsMouseButtonHeld();
}

// The tutorial -----------------------------------------------------------------------------------------

void ToolHintTarget(int target)
{
    if (g_pHudTutorialManager != nullptr)
        g_pHudTutorialManager->SetHintTarget(target);
}

void ToolHint(int hint)
{
    if (g_pHudTutorialManager != nullptr)
        g_pHudTutorialManager->ShowHint(hint);
}

// Texts ------------------------------------------------------------------------------------------------

void ToolShowError(int code, const char* text, int x, int y, int z)
{
    if (g_pHudManager == nullptr)
        return;
    char message[kToolTextSize];
    // A null text is passed on as an empty one, so a caller with only an error code may leave it
    // out.
    GetGameErrorText(message, sizeof message, code, text != nullptr ? text : "");
    // One coordinate of -1 is enough to drop the location: (-1, 40) shows the plain warning, (12,
    // 40) the one on the map. z is not tested, so it may be -1 beside a real x and y.
    if (x != -1 && y != -1)
        g_pHudManager->ShowWarningAtLocation(message, x, y, z, kToolWarningSeconds);
    else
        g_pHudManager->ShowWarning(message, kToolWarningSeconds);
}

bool ToolMoneySet(int64_t money)
{
    return money != 0 && money != kMoneyUndefined;
}

void ToolMoneyText(char* buffer, size_t capacity, int64_t money)
{
    // With no capacity there is not even room for the terminator written next.
    if (capacity == 0)
        return;
    // The buffer is emptied before the test, so money that is not set leaves an empty string and
    // not what the buffer held before.
    buffer[0] = '\0';
    if (ToolMoneySet(money))
        FormatMoneyWhole(buffer, capacity, money);
}

bool ToolMoneyHidden()
{
    // Without a game the answer is true, and that test must stay first because the status is read
    // through the game manager.
    return g_pGameManager == nullptr || g_pGameManager->GetStatus()->noMoneyOrEditor != 0;
}
