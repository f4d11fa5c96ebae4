// Screen size, GUI scale, screen-unit positions and layers for the HUD.
#include "hud/framework/HudScreen.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudManager.h"

// Answers the HUD's questions about interface, scale, screen size, position and layer by asking
// the engine or the managers, with a fallback value where the global it needs is null. The
// functions keep no state of their own, so each call reads the current values. HudSpawnRing is the
// exception in kind: it creates and configures a new GUI object.
bool HudPointerInterface()
{
    return g_pHudManager != nullptr && !g_pHudManager->IsTouchUI();
}

float HudGUIScale()
{
    return g_pEngine != nullptr ? g_pEngine->GetGUIScale() : 1.0f;
}

float HudScreenWidth()
{
    int width = 0;
    // The size is asked for through pointers, with null for the side not wanted; the zero above
    // stays when there is no engine.
    if (g_pEngine != nullptr)
        g_pEngine->GetWindowSize(&width, nullptr);
    return static_cast<float>(width);
}

float HudScreenHeight()
{
    int height = 0;
    if (g_pEngine != nullptr)
        g_pEngine->GetWindowSize(nullptr, &height);
    return static_cast<float>(height);
}

Vector2 HudGetScreenPosition(GUIObject* object)
{
    Vector2 position{0.0f, 0.0f};
    auto* view = dynamic_cast<GUIView*>(object);
    if (view == nullptr)
        return position;
    view->GetPosition(position);
    const float scale = HudGUIScale();
    // Each axis is scaled only if the view scales it. At scale 1.5, a stored (10, 20) with only x
    // scaled gives (15, 20).
    if (view->GetCanScaleX())
        position.x *= scale;
    if (view->GetCanScaleY())
        position.y *= scale;
    return position;
}

void HudSetScreenPosition(GUIObject* object, float x, float y)
{
    // Both flags are false, so HudGetScreenPosition later reads the same numbers back without
    // multiplying them.
    if (object != nullptr)
        object->SetPositionXYEx(x, y, false, false);
}

int HudGetLayer(GUIObject* object)
{
    return g_pEngine != nullptr ? g_pEngine->GetGUIObjectLayer(object) : -1;
}

Vector2 HudMeasureText(GUIText* text)
{
    if (text == nullptr)
        return Vector2{0.0f, 0.0f};
    // Width and height come from the last layout, so a changed text must be laid out again before
    // they are read.
    text->RebuildTextIfDirty();
    return Vector2{text->GetWidth(), text->GetHeight()};
}

Vector2 HudMapToScreen(int32_t x, int32_t y, int32_t z)
{
    Vector2 at{0.0f, 0.0f};
    if (g_pGameManager != nullptr)
        g_pGameManager->MapToScreen(0, x, y, z, &at.x, &at.y);
    return at;
}

GUICircularBar* HudSpawnRing(int layer, GUIObject* parent, DataTexture* texture, int region, float outer, float inner,
                             int segments, float arcStart, float arcLength, const float* colour, float y)
{
    GUIManager* gui = GUIManager::FromEngine();
    // Null comes back both when the spawn fails and when the object is not a circular bar.
    GUICircularBar* ring = gui != nullptr ? GUICircularBar::Cast(gui->SpawnObject(kGUITypeCircularBar, layer)) : nullptr;
    if (ring == nullptr)
        return nullptr;
    ring->SetParent(parent);
    ring->SetHorzAnchor(kAnchorHorzCenter);
    ring->SetVertAnchor(kAnchorVertCenter);
    // The box spans the outer diameter: an outer radius of 20 gives 40 by 40.
    ring->SetSize(2.0f * outer, 2.0f * outer);
    ring->SetPositionXY(0.0f, y);
    ring->SetSegmentTexture(texture, region);
    ring->SetRadius(outer, inner);
    ring->SetClockwise(true);
    ring->SetGapRatio(0.0f);
    ring->SetArc(arcStart, arcLength);
    ring->SetSegmentMaxCount(segments);
    ring->SetSegmentColor(colour);
    ring->SetBarCoef(0.0f);
    ring->SetCanCollide(false);
    return ring;
}
