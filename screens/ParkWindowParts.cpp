// The park-wide information windows' shared plumbing.
#include "screens/ParkWindowParts.h"

#include <algorithm>
#include <cstdio>

#include "core/base/core_util.h"
#include "gui/GUIManager.h"
#include "hud/HudLayout.h"
#include "hud/HudManager.h"
#include "screens/ToolWidgets.h"

// Gives information windows their opening step, tab lookup, hit test, close button handling and
// list conversion. The functions keep no state of their own: each works on the window, frame
// parts, tabs or model that the caller passes in. CloseButtonEvent closes nothing itself; the
// caller has to act on CloseEvent::Close.
void BeginInfoWindow(HudLayout& window)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    window.SetLayoutClass(kLayoutClassInfo);
}

int TabOf(GUIObject* const* tabs, int count, const GUIObject* object)
{
    // A tab that was not made is a null entry, so without the test on object a null event object
    // would match it and select that tab.
    for (int tab = 0; tab < count; ++tab)
        if (object != nullptr && tabs[tab] == object)
            return tab;
    return -1;
}

bool WindowHit(const HudWindowParts& parts, const Vector2& point)
{
    return IsDrawnAndHit(parts.Get(kWindowTitleBar), point) || IsDrawnAndHit(parts.Get(kWindowContent), point) ||
           IsDrawnAndHit(parts.Get(kWindowCloseArea), point);
}

bool PartsOwn(const HudWindowParts& parts, const GUIObject* object)
{
    return object != nullptr && std::find(std::begin(parts.parts), std::end(parts.parts), object) != std::end(parts.parts);
}

CloseEvent CloseButtonEvent(const HudWindowParts& parts, GUIObject* object, int eventType)
{
    GUIObject* close = parts.Get(kWindowClose);
    GUIObject* area = parts.Get(kWindowCloseArea);
    if (object == nullptr || g_pHudManager == nullptr || (object != close && object != area))
        return CloseEvent::None;
    // The touch area stands in for the icon: a press on it selects the close icon, and a touch
    // leaving it deselects the icon again.
    if (eventType == kGUIEventTouchLeave && object == area)
        g_pHudManager->DeselectIconButton(close);
    else if (eventType == kGUIEventPressed)
        object == area ? g_pHudManager->SelectIconButton(close) : g_pHudManager->PlayButtonPressSound();
    if (eventType != kGUIEventReleased)
        return CloseEvent::Handled;
    g_pHudManager->PlayButtonReleaseSound();
    ToolEnable(close, false);
    return CloseEvent::Close;
}

HudSelectorList SelectorListOf(const ListModel& model)
{
    HudSelectorList list;
    // Entries past kHudSelectorEntryCount are dropped. Clamping before the narrowing cast keeps a
    // large count from wrapping to a small one.
    list.count = static_cast<uint8_t>(std::min<int>(model.count, kHudSelectorEntryCount));
    list.selected = model.selected;
    for (int i = 0; i < list.count; ++i) {
        std::snprintf(list.entries[i].text, sizeof list.entries[i].text, "%s", model.entries[i].text);
        list.entries[i].disabled = model.entries[i].flag != 0 ? 1 : 0;
    }
    return list;
}
