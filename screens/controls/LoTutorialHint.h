// A tutorial tip: a framed text with an icon above the bars at the bottom
// of the screen and a check box that switches the tips off. It goes by itself after 17
// seconds, on a tap once it has been up for 1.2 seconds, or when the next
// tip comes.
#pragma once

#include <cstdint>

#include "hud/framework/HudLayout.h"

class GUIButtonIcon;
class GUIFrameView;
class GUIText;
class GUIView;
class HudLayoutManager;

constexpr float kTutorialHintSeconds = 17.0f;
constexpr float kTutorialHintTapAfter = 1.2f;

class LoTutorialHint : public HudLayout {
public:
    struct Area {
        float x0, y0, x1, y1;   // GUI units, y from the screen's bottom
    };

    explicit LoTutorialHint(int hint);
    ~LoTutorialHint() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void SetTab(int tab, int a, int b) override;   // sends the tip out
    void RefreshState() override;                  // the check box follows the switch
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;

    int GetHint() const { return m_iHint; }
    GUIFrameView* GetFrame() const { return m_pFrame; }
    GUIText* GetText() const { return m_pText; }
    GUIButtonIcon* GetToggle() const { return m_pToggle; }

private:
    void SendOut();
    void FitHeightToText(float width);
    void PlaceClearOfWindows();
    void LiftClearOfButtons(HudLayoutManager* layouts, const Area* windows, int windowCount, float* centre,
                            float* lift) const;

    GUIView* m_pHolder = nullptr;        // clear, where the tip stands; holds the frame
    GUIFrameView* m_pFrame = nullptr;
    GUIText* m_pText = nullptr;
    GUIView* m_pIcon = nullptr;
    GUIButtonIcon* m_pToggle = nullptr;
    GUIText* m_pToggleLabel = nullptr;
    float m_fWidth = 0.0f;    // the tip's size as last fitted, GUI units
    float m_fHeight = 0.0f;
    float m_fOffset = 0.0f;   // from the bottom's middle, GUI units: moved clear of open windows
    float m_fLift = 0.0f;     // above its place over the bottom bars: raised clear of a wide window's buttons
    float m_fAge = 0.0f;
    float m_fTimer = 0.0f;
    bool m_bAside = false;          // hidden while a dialog waits for its answer
    bool m_bClosing = false;
    int32_t m_iHint = 0;
};
