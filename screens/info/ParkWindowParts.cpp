// The park-wide information windows' shared plumbing.
#include "screens/info/ParkWindowParts.h"

#include <algorithm>
#include <iterator>
#include <cstdio>

#include "gui/GUIManager.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudManager.h"
#include "screens/common/ToolWidgets.h"

// Matches GUI objects against a window's tabs, frame parts and close button, and prepares stepper
// pictures and selector entries. No state is kept here: CloseButtonEvent works through
// g_pHudManager and leaves the closing to its caller, which learns of it from the returned Close.
// A null object matches no tab, even where a tab slot is null too.
int TabOf(GUIObject* const* tabs, int count, const GUIObject* object)
{
    for (int tab = 0; tab < count; ++tab)
        if (object != nullptr && tabs[tab] == object)
            return tab;
    return -1;
}

bool PartsOwn(const HudWindowParts& parts, const GUIObject* object)
{
    return SlotsOwn(parts.parts, static_cast<int>(std::size(parts.parts)), object);
}

CloseEvent CloseButtonEvent(const HudWindowParts& parts, GUIObject* object, int eventType)
{
    GUIObject* close = parts.Get(kWindowClose);
    GUIObject* area = parts.Get(kWindowCloseArea);
    if (object == nullptr || g_pHudManager == nullptr || (object != close && object != area))
        return CloseEvent::None;
    // The area is a separate object from the button, so its press and leave events are passed on
    // to the button's look.
    if (eventType == kGUIEventTouchLeave && object == area)
        g_pHudManager->DeselectIconButton(close);
    else if (eventType == kGUIEventPressed)
        object == area ? g_pHudManager->SelectIconButton(close) : g_pHudManager->PlayButtonPressSound();
    // Other events on the button or its area, even those with no effect above, count as Handled.
    if (eventType != kGUIEventReleased)
        return CloseEvent::Handled;
    g_pHudManager->PlayButtonReleaseSound();
    ToolEnable(close, false);
    return CloseEvent::Close;
}

namespace {
// Regions of data/ui/ui_regions.txt.
constexpr int kMinusImage = 115;
constexpr int kPlusImage = 116;
constexpr int kStepperBack = 21;
constexpr int kStepperBackDown = 2;
constexpr int kStepperBackDisabled = 125;
} // namespace

void SetStepperImages(HudTemplates& style, bool plus)
{
    // One icon serves all four icon states; the back alone shows pressed or disabled.
    const int icon = plus ? kPlusImage : kMinusImage;
    style.SetIconButtonImages(icon, icon, icon, icon, kStepperBack, kStepperBackDown, kStepperBackDisabled,
                              kStepperBackDisabled);
}

HudSelectorList SelectorListOf(const ListModel& model)
{
    HudSelectorList list;
    // Capped before the narrowing cast: 300 entries give 64, where casting first would give 44.
    list.count = static_cast<uint8_t>(std::min<int>(model.count, kHudSelectorEntryCount));
    list.selected = model.selected;
    for (int i = 0; i < list.count; ++i) {
        std::snprintf(list.entries[i].text, sizeof list.entries[i].text, "%s", model.entries[i].text);
        list.entries[i].disabled = model.entries[i].flag != 0 ? 1 : 0;
    }
    return list;
}
