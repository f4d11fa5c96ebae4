// The screens' small building pieces.
#include "screens/common/ScreenParts.h"

#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"

void PlayHudSound(void (HudManager::*play)())
{
    if (g_pHudManager != nullptr)
        (g_pHudManager->*play)();
}

DataTexture* ScreenSet(int set)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(set) : nullptr;
}

GUIObject* SpawnScreenObject(int type, int layer)
{
    GUIManager* gui = GUIManager::FromEngine();
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

GUIView* SpawnScreenView(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width,
                         float height, const ScreenRgba& colour, bool touchable, int region)
{
    if (g_pEngine == nullptr)
        return nullptr;
    GUIView* view = GUIView::Cast(g_pEngine->SpawnGUIView(layer));
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    view->SetHorzAnchor(horzAnchor);
    view->SetVertAnchor(vertAnchor);
    if (region >= 0)
        view->SetTexture(ScreenSet(kHudSetUI), region, false, true);
    view->SetSize(width, height);
    view->SetPositionXY(x, y);
    view->SetColourRGBA(colour.r, colour.g, colour.b, colour.a);
    view->SetCanCollide(touchable);
    return view;
}

GUIView* SpawnScreenShade(int layer, const ScreenRgba& colour)
{
    GUIView* shade = SpawnScreenView(layer, nullptr, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 1.0f, 1.0f,
                                     colour, true);
    FitScreenShade(shade);
    return shade;
}

void FitScreenShade(GUIObject* shade)
{
    if (shade != nullptr)
        shade->SetSizeEx(HudScreenWidth(), HudScreenHeight(), false, false);
}

GUIText* SpawnScreenText(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y,
                         float charSize, const ScreenRgba& colour, int horzJustify, int vertJustify, bool outlined)
{
    if (g_pEngine == nullptr)
        return nullptr;
    GUIText* text = GUIText::Cast(g_pEngine->SpawnGUIText(layer));
    if (text == nullptr)
        return nullptr;
    text->SetParent(parent);
    text->SetHorzAnchor(horzAnchor);
    text->SetVertAnchor(vertAnchor);
    text->SetPositionXY(x, y);
    text->SetCharSize(charSize, charSize);
    text->SetTextColor(colour.Data());
    text->SetFontTexture(ScreenSet(outlined ? kHudSetFontOutlined : kHudSetFont));
    text->SetHorzJustify(horzJustify);
    text->SetVertJustify(vertJustify);
    text->SetPremultipliedAlpha(true);
    return text;
}

void DestroyScreenGUIObject(GUIObject* object)
{
    if (g_pEngine != nullptr && object != nullptr)
        g_pEngine->DestroyGUIObject(object);
}

bool IsNamed(GUIObject* object, const char* name)
{
    return object != nullptr && name != nullptr && std::strcmp(object->GetID(), name) == 0;
}

bool IsDrawn(GUIObject* object)
{
    for (GUIObject* at = object; at != nullptr; at = at->GetParent())
        if (at->IsDestroyed() || !at->GetVisible() || !at->GetCanDraw())
            return false;
    return object != nullptr;
}

bool IsDrawnAndHit(GUIObject* object, const Vector2& point)
{
    if (!IsDrawn(object))
        return false;
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void ShowScreenObject(GUIObject* object, bool shown)
{
    if (object != nullptr)
        object->SetCanDraw(shown);
}

void ShowSpeedIndicator(GUIView* indicator, GUIView* area, int speed, bool hidden, float dt, float period,
                        float& phase)
{
    constexpr int kFirstImage = 246;
    constexpr int kMaxSpeed = 3;
    if (indicator == nullptr)
        return;
    indicator->SetTexture(ScreenSet(kHudSetUI), speed >= 1 && speed <= kMaxSpeed ? kFirstImage + speed : kFirstImage,
                          false, true);
    if (speed == 0 || hidden) {
        ShowScreenObject(indicator, false);
        ShowScreenObject(area, false);
        if (speed != 0)
            phase = 0.0f;
        return;
    }
    phase += dt;
    if (phase > period)
        phase = 0.0f;
    ShowScreenObject(indicator, true);
    ShowScreenObject(area, true);
    indicator->SetAlpha(phase < period / 2.0f ? 1.0f : 0.0f);
}

Vector2 ObjectCentreUnits(GUIObject* object)
{
    if (object == nullptr)
        return Vector2{0.0f, 0.0f};
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    const float scale = HudGUIScale();
    return Vector2{(min.x + max.x) / 2.0f / scale, (min.y + max.y) / 2.0f / scale};
}

Vector2 ObjectSizeUnits(GUIObject* object)
{
    if (object == nullptr)
        return Vector2{0.0f, 0.0f};
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    const float scale = HudGUIScale();
    return Vector2{(max.x - min.x) / scale, (max.y - min.y) / scale};
}

Vector2 ScreenSizeUnits()
{
    const float scale = HudGUIScale();
    return Vector2{HudScreenWidth() / scale, HudScreenHeight() / scale};
}

bool MakeRoomForInfoWindow(HudLayoutManager& layouts)
{
    return layouts.CountClass(kLayoutClassInfo) < kHudInfoWindowLimit || layouts.MakeRoomForInfoWindow();
}

void BringWindowForward(HudLayout* window)
{
    if (window == nullptr)
        return;
    if (window->IsDockMoving()) {
        window->BringToTop();
        window->Undock();
    } else {
        window->Highlight();
    }
}

void ToggleChosenViewOption(GUIObject* object, const char* selector)
{
    const int option = HudLayoutManager::GetTextSelectorIndex(object, selector);
    if (option < 0 || option >= kShortcutViewOptionCount || g_pGameManager == nullptr)
        return;
    g_pGameManager->SetViewFlag(option, !g_pGameManager->GetViewFlag(option));
    if (HudLayoutManager* layouts = HudLayouts())
        if (HudLayout* options = layouts->FindType(kLayoutOptions))
            options->RefreshState();
}

bool IsYesNoDialogOpen()
{
    return g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsTypeOpen(kLayoutDialogYesNo);
}

void RaiseOrOpenWindow(HudLayoutManager& layouts, int type)
{
    if (HudLayout* open = layouts.FindType(type))
        BringWindowForward(open);
    else if (MakeRoomForInfoWindow(layouts))
        layouts.Create(type, false);
}

GUIView* SpawnCornerTouchArea(int layer, float x, float y, float width, float height, const ScreenRgba& colour)
{
    GUIView* area = SpawnScreenView(layer, nullptr, kAnchorRight, kAnchorTop, x, y, width, height, colour, true);
    if (area != nullptr)
        area->SetCheckParentCollision(false);
    return area;
}

GUIButtonFrame* SpawnToolBarBack(int layer, float width, float x)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonSize(width, 24.0f);
    style.SetTextButtonImages(51, 51, 51, 51);
    style.SetTextButtonCornerSize(10.0f, 8.0f);
    style.SetTextButtonFrameColorState4(0.75f, 0.7f, 0.65f, 1.0f);
    GUIButtonFrame* back = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, layer), nullptr, kAnchorLeft,
                                                  kAnchorBottom, "", "", x, 16.0f);
    if (back != nullptr)
        back->SetEnabled(false);
    return back;
}

GUIButtonIcon* SpawnToolBarTool(int layer, GUIButtonFrame* bar, const char* name, int icon, const int (&backs)[4],
                                float x, float iconY)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetIconButtonSize(24.0f, 24.0f);
    style.SetIconButtonImages(icon, icon, icon, icon, backs[0], backs[1], backs[2], backs[3]);
    style.SetIconButtonBodyColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonBodyColorOff(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonBodyColorDown(0.8f, 0.8f, 0.8f, 1.0f);
    style.SetIconButtonBodyColorState4(0.8f, 0.8f, 0.8f, 1.0f);
    style.SetIconButtonGlyphColorOff(0.95f, 0.9f, 0.85f, 1.0f);
    GUIButtonIcon* tool = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, layer), bar, kAnchorLeft,
                                                 kAnchorVertCenter, name, x, 0.0f);
    if (tool != nullptr)
        if (GUIView* glyph = tool->GetIcon()) {
            glyph->SetSize(30.0f, 30.0f);
            glyph->SetPositionXY(0.0f, iconY);
        }
    return tool;
}

void CentreButtonLabel(GUIButtonFrame* button)
{
    GUIText* label = button != nullptr ? button->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    label->SetHorzJustify(kTextHorzCenter);
    label->SetPositionXY(0.0f, 0.0f);
}

// ---- The park's information windows ------------------------------------------------------------

HudWindowParts WindowPartsOf(GUIObject* const* slots)
{
    HudWindowParts parts;
    std::memcpy(parts.parts, slots, sizeof parts.parts);
    return parts;
}

bool SlotsOwn(GUIObject* const* slots, int count, const GUIObject* object)
{
    for (int i = 0; object != nullptr && i < count; ++i)
        if (slots[i] == object)
            return true;
    return false;
}

void ShowTabButtons(GUIObject* const* tabs, int count, int current)
{
    for (int i = 0; i < count; ++i) {
        if (auto* button = dynamic_cast<GUIButton*>(tabs[i]))
            button->SetToggleState(i != current);
        if (auto* draw = dynamic_cast<GUIButtonTarnelDraw*>(tabs[i]))
            draw->SetSelected(i == current);
    }
}

void BeginInfoWindow(HudLayout& window)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    window.SetLayoutClass(kLayoutClassInfo);
}

bool WindowHit(const HudWindowParts& parts, const Vector2& point)
{
    return IsDrawnAndHit(parts.Get(kWindowTitleBar), point) || IsDrawnAndHit(parts.Get(kWindowContent), point) ||
           IsDrawnAndHit(parts.Get(kWindowCloseArea), point);
}

void PlaceNewInfoWindow(HudLayout& window, HudWindowParts parts, bool offToolbar)
{
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->ClampWindowToScreenX(parts);
    window.PlaceInfoWindow();
    g_pHudTemplates->ClampWindowToScreenY(parts);
    if (offToolbar)
        g_pHudTemplates->ClampWindowOffToolbar(parts);
}
