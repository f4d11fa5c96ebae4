// The HUDs over a park.
#include "hud/huds/HudParkHud.h"

#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/Hud3DView.h"

// Routes input over a park to the view overlay and the tools, skipping those that do not exist,
// and turns the release of the secondary button into one extra hover step with the removal flag
// raised. TrackPointer, called at the start of a hover step, decides whether that release still
// counts as a removal. HudPicked treats a null pick, a state of -1 and the empty subject code
// alike as nothing found.
bool HudPicked(const PickResult* pick)
{
    return pick != nullptr && pick->state != -1 && pick->subjectCode != kSubjectNone;
}

HudParkHud::HudParkHud() = default;

HudParkHud::~HudParkHud() = default;

template <typename Call> void HudParkHud::ForEachTool(Call call)
{
    // Touches reach these three kinds in this order; the other parts get none from here.
    for (HudGamePart part : {kPartScenery, kPartRide, kPartPath})
        if (m_apParts[part] != nullptr)
            call(*m_apParts[part]);
}

void HudParkHud::PassTouchBegan(int slot, const Vector2& position)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnTouchBegan(slot, position);
    ForEachTool([&](HudObject& tool) { tool.OnTouchBegan(slot, position); });
}

void HudParkHud::PassTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnTouchMoved(slot, from, to);
    ForEachTool([&](HudObject& tool) { tool.OnTouchMoved(slot, from, to); });
}

void HudParkHud::PassTouchEnded(int slot, const Vector2& position)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnTouchEnded(slot, position);
    ForEachTool([&](HudObject& tool) { tool.OnTouchEnded(slot, position); });
}

void HudParkHud::OnKeyDown(int key, int extra)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnKeyDown(key, extra);
    if (g_pHudManager != nullptr)
        g_pHudManager->HandleViewOptionShortcuts(key);
}

void HudParkHud::OnKeyUp(int key, int extra)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnKeyUp(key, extra);
}

void HudParkHud::OnScrollWheel(float dx, float dy)
{
    if (m_pWorldView != nullptr)
        m_pWorldView->OnScrollWheel(dx, dy);
}

void HudParkHud::OnSecondaryButtonDown()
{
    m_bSecondaryHeld = true;
    if (m_pWorldView != nullptr)
        m_pWorldView->OnSecondaryButtonDown();
}

void HudParkHud::OnSecondaryButtonUp()
{
    // The step must run before the flags are cleared: it needs the removal flag, and
    // m_bSecondaryHeld tells it whether the pointer was dragged. Left set, the removal flag would
    // carry over into later steps.
    if (HoversWithPointer()) {
        m_bRemoveOnRelease = true;
        HoverStep();
    }
    m_bRemoveOnRelease = false;
    m_bSecondaryHeld = false;
    if (m_pWorldView != nullptr)
        m_pWorldView->OnSecondaryButtonUp();
}

Vector2 HudParkHud::TrackPointer()
{
    const Vector2 pointer = g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : Vector2{0.0f, 0.0f};
    // Compares with the pointer of the previous step, so m_vLastPointer is updated afterwards.
    // Once cleared, the flag stays false until the next press.
    if (m_bSecondaryHeld && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(m_vLastPointer, pointer))
        m_bSecondaryHeld = false;   // a drag, not a removal
    m_vLastPointer = pointer;
    return pointer;
}

bool HudParkHud::IsReleasedOn(GUIObject* object, int eventType, const char* name)
{
    return eventType == kGUIEventReleased && object != nullptr && std::strcmp(object->GetID(), name) == 0;
}
