// The information windows' test bench: the screens' bench with the steps
// their tests take on a window's buttons (a tap as the toolkit posts it,
// a toggle's tap, a selector's reply) and the text of an object.
#pragma once

#include <string>

#include "gui/GUIButton.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "screen_test_env.h"

class WindowTest : public ScreenTest {
protected:
    // A tap as the toolkit reports it: pressed on the object, then released on it.
    void Tap(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        hud->OnGUIEvent(object, kGUIEventPressed);
        hud->OnGUIEvent(object, kGUIEventReleased);
        Frame();
    }
    // A toggle tapped: the toolkit flips it on the release, before the event.
    void TapToggle(GUIObject* object)
    {
        GUIButton* button = dynamic_cast<GUIButton*>(object);
        ASSERT_NE(button, nullptr);
        hud->OnGUIEvent(object, kGUIEventPressed);
        button->SetToggleState(!button->GetToggleState());
        hud->OnGUIEvent(object, kGUIEventReleased);
        Frame();
    }
    // A selector's reply: the release on its entry's name.
    void Reply(const std::string& name)
    {
        GUIView* entry = GUIView::Cast(engine->SpawnGUIView(15));
        entry->SetID(name.c_str());
        hud->OnGUIEvent(entry, kGUIEventReleased);
        engine->DestroyGUIObject(entry);
        Frame();
    }
    static std::string TextOf(GUIObject* object)
    {
        GUIText* text = GUIText::Cast(object);
        return text != nullptr ? text->GetText() : "<none>";
    }
};
