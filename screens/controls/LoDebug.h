// The developer's panel at the right edge of the screen: eight counters in
// hexadecimal that the core and the facade feed, one line of free text, and
// six numbered buttons that report their presses to the game. F12 shows and
// hides it; its text shows the number of the last button pressed, or the code
// of the last key.
#pragma once

#include <cstdint>

#include "hud/framework/HudLayout.h"

class GUIButtonText;
class GUIText;
class GUIView;

constexpr int kDebugValueCount = 8;
constexpr int kDebugButtonSlots = 9;
constexpr int kDebugButtonCount = 6;
constexpr int kDebugLayer = 3;

class LoDebug : public HudLayout {
public:
    LoDebug();
    ~LoDebug() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnKeyDown(int key, int extra) override;
    GUIObject* GetRootObject() override;
    void SetDebugValue(int index, int value) override;
    int GetDebugValue(int index) override;
    void SetDebugText(const char* text) override;

    GUIText* GetValueText(int index) const { return m_apValueTexts[index]; }
    GUIButtonText* GetButton(int index) const { return m_apButtons[index]; }
    GUIText* GetDebugTextObject() const { return m_pDebugText; }
    uint32_t GetUpdateCount() const { return m_uUpdateCount; }

private:
    int ButtonIndex(GUIObject* object) const;

    GUIView* m_pPanel = nullptr;
    GUIText* m_apValueTexts[kDebugValueCount] = {};
    int32_t m_aValues[kDebugValueCount] = {};
    GUIButtonText* m_apButtons[kDebugButtonSlots] = {};
    GUIText* m_pDebugText = nullptr;
    uint32_t m_uUpdateCount = 0;
};
