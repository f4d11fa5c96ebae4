// What the park-wide information windows (finance, campaign, park, sign
// and banner) share beside ScreenParts' window pieces: ownership of the
// frame and the tabs, the close button's events, the objects of the current
// page, and a pick list of the game as a selector's entries.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"
#include "hud/framework/HudSelectorList.h"
#include "screens/common/ScreenParts.h"

class GUIObject;
class HudLayout;
struct HudWindowParts;
struct ListModel;

int TabOf(GUIObject* const* tabs, int count, const GUIObject* object);   // -1 for another object
// One of the frame's parts.
bool PartsOwn(const HudWindowParts& parts, const GUIObject* object);

// The close button and its touch area: pressed, it looks pressed; released,
// the release sound plays and the button is disabled, and the window closes.
enum class CloseEvent { None, Handled, Close };
CloseEvent CloseButtonEvent(const HudWindowParts& parts, GUIObject* object, int eventType);

// A minus or a plus button's pictures on the "UI" sheet, on the info
// button's back (the loan, the admission price, a campaign's weeks).
void SetStepperImages(HudTemplates& style, bool plus);

// A pick list as a text selector's entries (at most 64).
HudSelectorList SelectorListOf(const ListModel& model);

// The objects of a window's current page, destroyed together.
template <int N> struct PageObjects {
    GUIObject* slots[N] = {};
    int count = 0;
    GUIObject* Keep(GUIObject* object)
    {
        if (object != nullptr && count < N)
            slots[count++] = object;
        return object;
    }
    // Children kept after their parent went with it.
    void DestroyAll()
    {
        for (int i = count - 1; i >= 0; --i)
            DestroyScreenObject(slots[i]);
        count = 0;
    }
    bool Owns(const GUIObject* object) const
    {
        for (int i = 0; i < count; ++i)
            if (object != nullptr && slots[i] == object)
                return true;
        return false;
    }
    GUIObject* Named(const char* name) const
    {
        for (int i = 0; i < count; ++i)
            if (IsNamed(slots[i], name))
                return slots[i];
        return nullptr;
    }
    void Forget(const GUIObject* object)   // an object destroyed on its own
    {
        for (int i = 0; i < count; ++i)
            if (slots[i] == object) {
                slots[i] = slots[--count];
                slots[count] = nullptr;
                return;
            }
    }
};
