// The short-lived warning bubble: a framed text at the last touch, or
// above a map position, that fades out by itself after its time. It never
// catches a touch: what lies under it gets it.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIFrameView;
class GUIText;

constexpr int kWarningLayer = 17;

class LoWarning : public HudLayout {
public:
    LoWarning(const char* text, float seconds);
    // (-1, -1, -1): the last touch position, as the first constructor.
    LoWarning(const char* text, int mapX, int mapY, int mapZ, float seconds);
    ~LoWarning() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& /*point*/) override { return false; }
    GUIObject* GetRootObject() override;

    float GetTimeLeft() const { return m_fTimeLeft; }
    GUIText* GetText() const { return m_pText; }

private:
    void BuildBubble(const char* text, int mapX, int mapY, int mapZ);

    GUIFrameView* m_pFrame = nullptr;
    GUIText* m_pText = nullptr;
    float m_fTimeLeft = 0.0f;
};
