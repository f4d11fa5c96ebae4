// The screens' test bench: the HUD's bench (the real GUI toolkit, the fake
// facade, time passed in) with the steps a screen test takes: find the
// newest screen of a type, click or press an object where the GUI shows it,
// and hear what the GUI events bring to a listening screen.
#pragma once

#include <string>
#include <vector>

#include "../hud/hud_test_env.h"
#include "../hud/recording_layout.h"
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "gui/GUIObject.h"

// A screen that records the name of every named object released (event
// 24) while it listens.
class ListeningLayout : public RecordingLayout {
public:
    void OnGUIEvent(GUIObject* object, int type) override
    {
        RecordingLayout::OnGUIEvent(object, type);
        if (type == kGUIEventReleased && object != nullptr && std::string(object->GetID()) != "NO ID SET!")
            released.push_back(object->GetID());
    }
    std::vector<std::string> released;
};

class ScreenTest : public HudTest {
protected:
    // The open screen of a type made last (a closed one waits for deletion).
    template <typename T = HudLayout> T* Open(int type)
    {
        HudLayout* found = nullptr;
        for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
            HudLayout* layout = layouts().GetLayout(slot);
            if (layout != nullptr && layout->GetTypeId() == type && !layout->IsClosed())
                found = layout;
        }
        return static_cast<T*>(found);
    }
    // The centre of an object's bounds, in pixels from the bottom left.
    static Vector2 Centre(GUIObject* object)
    {
        Vector2 min;
        Vector2 max;
        object->GetBounds(min, max, false);
        return Vector2{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    }
    // A frame first: new objects take their places in their first update.
    void ClickObject(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Frame();
        const Vector2 at = Centre(object);
        Click(at.x, at.y);
    }
    // Adds a screen that hears every GUI event (owned by the layout manager).
    ListeningLayout* Listen()
    {
        auto* listener = new ListeningLayout();
        listener->hit = false;
        layouts().AdoptLayout(listener, kLayoutTerraform, false);
        return listener;
    }
    // The handle of the sound an interface channel started last: a new one
    // for every sound started.
    uint32_t Stamp(int channel) { return g_pSoundManager->GetUISlot(channel).channel; }
    int SoundOn(int channel) { return g_pSoundManager->GetUISlot(channel).soundId; }
};
