// The developer's panel at the right edge of the screen: the frame rate,
// eight counters in hexadecimal that the core and the facade feed, one line
// of free text, and six numbered buttons that report their presses to the
// game. F12 shows and hides it; its text shows the number of the last button
// pressed, or the code of the last key.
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
// The panel, anchored right and centre: its size and place, GUI units.
constexpr float kDebugPanelWidth = 64.0f;
constexpr float kDebugPanelHeight = 124.0f;   // the frame rate, the counters, the free text, the buttons
constexpr float kDebugPanelX = -32.0f;
constexpr float kDebugPanelY = -28.0f;

// The buttons, anchored right and bottom in the panel: their places and
// colours. The red, green and blue are dark enough for their white
// numbers, and both rows stand on the panel's back, under its texts.
struct DebugButtonRow {
    float x, y;
    float r, g, b;
};
constexpr DebugButtonRow kDebugButtons[kDebugButtonCount] = {
    {-46.0f, 28.0f, 0.7f, 0.0f, 0.0f},   // 0
    {-28.0f, 28.0f, 0.0f, 0.45f, 0.0f},  // 1
    {-10.0f, 28.0f, 0.0f, 0.0f, 0.9f},   // 2
    {-46.0f, 10.0f, 0.7f, 0.0f, 0.0f},   // 3
    {-28.0f, 10.0f, 0.0f, 0.45f, 0.0f},  // 4
    {-10.0f, 10.0f, 0.0f, 0.0f, 0.9f},   // 5
};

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
    GUIText* GetFrameRateText() const { return m_pFrameRate; }
    float GetFrameRate() const { return m_fFrameRate; }   // frames a second; -1 before the first frame
    uint32_t GetUpdateCount() const { return m_uUpdateCount; }

private:
    int ButtonIndex(GUIObject* object) const;
    void ShowFrameRate(float dt);

    GUIView* m_pPanel = nullptr;
    GUIText* m_apValueTexts[kDebugValueCount] = {};
    int32_t m_aValues[kDebugValueCount] = {};
    GUIButtonText* m_apButtons[kDebugButtonSlots] = {};
    GUIText* m_pDebugText = nullptr;
    uint32_t m_uUpdateCount = 0;
    GUIText* m_pFrameRate = nullptr;
    float m_fFrameRate = -1.0f;
    static constexpr int kFrameRateSteps = 256;   // more frames than a second holds
    float m_afRateSteps[kFrameRateSteps] = {};    // the steps of the last second, oldest at m_iRateFirst
    int m_iRateFirst = 0;
    int m_iRateFrames = 0;
    float m_fRateSeconds = 0.0f;                  // their sum
};
