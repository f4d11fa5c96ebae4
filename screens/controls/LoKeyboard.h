// The text entry: the on-screen keyboard over the whole screen while the
// player types a name. On the desktop the physical keyboard types into it.
// The finished text goes to every screen as a layout event (3) under the
// name the opener chose; a tap outside or the cancel key closes it
// without a result.
#pragma once

#include <string>

#include "hud/framework/HudLayout.h"

class GUIKeyboard;
class GUIView;

constexpr int kKeyboardCancelShortcut = 8;

class LoKeyboard : public HudLayout {
public:
    LoKeyboard(const char* name, const char* text, int maxLength, int mode);
    ~LoKeyboard() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int key, int extra) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;

    GUIKeyboard* GetKeyboard() const { return m_pKeyboard; }
    GUIView* GetTouchCatcher() const { return m_pTouchCatcher; }
    const char* GetName() const { return m_sName.c_str(); }

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(const char* text, int maxLength, int mode);
    void Finish();

    std::string m_sName;
    GUIView* m_pPanel = nullptr;
    GUIView* m_pTouchCatcher = nullptr;
    GUIKeyboard* m_pKeyboard = nullptr;
};
